#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::stack_move {

/// The player holds a finger down to stack cubes under a walker, and lets go to send it across the gap to the next
/// pillar, the stack leaving a bridge behind: too few cubes or too many and it falls.
GameEntry Entry();

}  // namespace zv::stack_move
