#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::tap_on_time {

/// Stop a stopwatch that dozes off just before the target time; the score is the error, and lower is better.
GameEntry Entry();

}  // namespace zv::tap_on_time
