#pragma once

#include "game/framework/microgame/MicroGameCatalogue.h"

namespace zv::keys {

/// The template of the key balloon and the key slots.
MicroGameTemplate KeySystemScene();

}  // namespace zv::keys
