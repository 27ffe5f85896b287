#pragma once

#include <vector>

#include "game/framework/catalogue/GameEntry.h"

namespace zv {

/// Every game, in the order in which a new player meets their versus copies.
std::vector<GameEntry> GameEntries();
/// Fills the catalogue.
void RegisterGames();

}  // namespace zv
