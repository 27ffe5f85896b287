#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::rotate_collect {

/// Tap to turn the two-coloured wheel by half a turn, so that each orb that comes down the lane meets the half of
/// its own colour; one that meets the other colour ends the run. The score is the number of orbs collected.
GameEntry Entry();

}  // namespace zv::rotate_collect
