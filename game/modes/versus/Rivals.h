#pragma once

#include <string>

#include "game/framework/catalogue/GameEntry.h"

// Whom the player meets in a versus match, and at which game.
namespace zv::versus {

/// Draws a nickname from assets/tables/nicknames.json and makes it the rival's name.
std::string PickOpponentName();
/// The rival of the current or the last match.
std::string OpponentName();
/// A new player meets the versus games in the catalogue's order, and random ones afterwards. Null when there is none.
const GameEntry* ReturnRandomGame();
bool HasVersusGames();

}  // namespace zv::versus
