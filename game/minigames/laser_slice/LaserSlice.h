#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::laser_slice {

/// Tap to fire a sweeping laser through a gold bar: each cut takes off the end on the laser's side, and a shot that
/// misses the bar ends the run. The score is the number of cuts.
GameEntry Entry();

}  // namespace zv::laser_slice
