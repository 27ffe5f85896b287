#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::green_light_reflex {

/// Start lights count down to a random green; tap the moment it comes. The score is the reaction time, and lower is
/// better.
GameEntry Entry();

}  // namespace zv::green_light_reflex
