#pragma once

#include "game/framework/MiniGameTypes.h"

namespace zv {

/// Lets the house ads present the games that are in the catalogue by now.
void PromoteCatalogue();
/// Keeps the house ads from presenting the game that the player has just started.
void PromoteAllBut(MiniGameTypes playing);

}  // namespace zv
