#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/catalogue/GameEntry.h"

// Whom the player meets in a versus match, and at which game.
namespace zv::versus {

/// The nicknames of such a list, with blanks trimmed and empty ones dropped; "Rival" when none is left.
std::vector<std::string> ReadNicknames(std::string_view json);
/// Draws a nickname from assets/tables/nicknames.json and makes it the rival's name.
std::string PickOpponentName();
/// The rival of the current or the last match, never empty.
std::string OpponentName();
/// A new player meets the versus games in the catalogue's order, and random ones afterwards. Null when there is none.
const GameEntry* ReturnRandomGame();
bool HasVersusGames();

}  // namespace zv::versus
