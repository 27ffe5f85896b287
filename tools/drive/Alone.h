#pragma once

#include "game/framework/MicroGameTypes.h"
#include "game/framework/MiniGameTypes.h"

namespace zv::drive {

/// Puts the running game aside and runs a game under a manipulator in its place, until its closing is over. Throws
/// when there is no such game, or nothing running to put aside.
void RunGameAlone(MiniGameTypes type);

/// Puts the running game aside and runs a micro game under a manipulator in its place, until that finishes. Throws
/// when there is no such micro game, or no game to host it.
void RunMicroGameAlone(MicroGameTypes kind);

}  // namespace zv::drive
