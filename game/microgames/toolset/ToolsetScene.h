#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::toolset {

/// The template of the toolset: a tray of three tools along the left edge, under the money counters.
MicroGameTemplate ToolsetScene();

}  // namespace zv::toolset
