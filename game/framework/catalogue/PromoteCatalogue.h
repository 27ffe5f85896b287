#pragma once

#include <string>

#include "game/framework/MiniGameTypes.h"

namespace zv {

/// Lets the house ads present the games that are in the catalogue by now.
void PromoteCatalogue();
/// Keeps the house ads from presenting the game that the player has just started.
void PromoteAllBut(MiniGameTypes playing);

/// The art of the house ad that the banner turns to once this game starts, as it does from one that presents the game;
/// "" where starting it turns none.
std::string UpcomingPromotionArt(MiniGameTypes playing);

}  // namespace zv
