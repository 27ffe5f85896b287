#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::spinning_firework {

/// Tap as the firework rocket on its spinning pinwheel points at the next one, to fly there; the score is the
/// pinwheels reached.
GameEntry Entry();

}  // namespace zv::spinning_firework
