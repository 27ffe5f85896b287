#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::stacker_arcade {

/// Tap to drop a swinging row of cubes onto the stack; what overhangs falls off and the next row is narrower. The score
/// is the number of rows stacked.
GameEntry Entry();

}  // namespace zv::stacker_arcade
