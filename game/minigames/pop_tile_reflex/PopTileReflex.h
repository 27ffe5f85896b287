#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::pop_tile_reflex {

/// Tap the black tiles, and never a white one, against a countdown; the score is the number of tiles.
GameEntry Entry();

}  // namespace zv::pop_tile_reflex
