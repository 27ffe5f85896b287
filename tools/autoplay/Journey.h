#pragma once

#include "game/framework/MiniGameTypes.h"
#include "tools/harness/Harness.h"

// The ways through the game's screens, walked with real touches. Each throws if it does not arrive.
namespace zv::autoplay {

/// From a fresh boot to the main menu: accepts the consent dialog if it shows, and waits out the loading screen.
/// Throws if that does not go.
void ReachMenu(Harness& hands);

/// From the menu's home screen to a running game: its category, down the list, its button. A locked game is unlocked
/// in the save first.
void OpenGame(Harness& hands, MiniGameTypes type);

/// From the menu straight to the start of a match in that game's versus copy.
void OpenVersus(Harness& hands, MiniGameTypes type);

}  // namespace zv::autoplay
