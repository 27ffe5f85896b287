#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::chestroom {

/// The template of the chest room.
MicroGameTemplate ChestroomScene();

}  // namespace zv::chestroom
