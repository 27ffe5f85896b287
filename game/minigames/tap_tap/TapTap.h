#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::tap_tap {

/// Tap as often as you can: the first tap starts the countdown, and every tap is a point.
GameEntry Entry();

}  // namespace zv::tap_tap
