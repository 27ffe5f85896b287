#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

/// Adds one transition for each of the TransitionParticleTypes.
void AddTransitions(GameObject& parent);

}  // namespace zv
