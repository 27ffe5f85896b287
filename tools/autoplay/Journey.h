#pragma once

#include "game/framework/MiniGameTypes.h"
#include "tools/harness/Harness.h"

// The ways through the game's screens, walked with real touches. Each throws if it does not arrive.
namespace zv::autoplay {

/// From the menu's home screen to a running game: its category, down the list, its button. A locked game is unlocked
/// in the save first.
void OpenGame(Harness& hands, MiniGameTypes type);

}  // namespace zv::autoplay
