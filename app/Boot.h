#pragma once

#include "engine/app/Application.h"

namespace zv {

/// The whole game: its start-up hooks and its scene. The caller chooses the platform and the seed.
ApplicationSetup MakeGameSetup();

}  // namespace zv
