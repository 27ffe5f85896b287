#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::wheel {

/// The template of the reward wheel.
MicroGameTemplate WheelScene();

}  // namespace zv::wheel
