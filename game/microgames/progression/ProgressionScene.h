#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::progression {

/// The template of the progression bar: a row of points in the bottom left corner, left of the joker key.
MicroGameTemplate ProgressionScene();

}  // namespace zv::progression
