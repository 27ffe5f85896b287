#pragma once

#include "game/framework/catalogue/GameEntry.h"
#include "game/modes/hub/EndChallenge_UIController.h"

namespace zv {

/// Adds the hub to a game, on a canvas of its own above the game's.
EndChallenge_UIController& BuildHub(MiniGameManager& game, const GameEntry& entry);

}  // namespace zv
