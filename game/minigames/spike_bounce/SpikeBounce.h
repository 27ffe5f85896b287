#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::spike_bounce {

/// Flap a penguin from wall to wall of an ice cave, between the spikes; the score is the number of bounces.
GameEntry Entry();

}  // namespace zv::spike_bounce
