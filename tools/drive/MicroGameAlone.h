#pragma once

#include "game/framework/MicroGameTypes.h"

namespace zv::drive {

/// Puts the running game aside and runs a micro game under a manipulator in its place, until that finishes. Throws
/// when there is no such micro game, or no game to host it.
void RunMicroGameAlone(MicroGameTypes kind);

}  // namespace zv::drive
