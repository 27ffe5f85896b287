#pragma once

#include "game/framework/MiniGameTypes.h"

namespace zv::drive {

/// Puts the running game aside and runs a game under a manipulator in its place, until its closing is over. Throws
/// when there is no such game, or nothing running to put aside.
void RunGameAlone(MiniGameTypes type);

}  // namespace zv::drive
