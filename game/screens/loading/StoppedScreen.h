#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

/// Adds the screen that tells the player when the GameManager has stopped. It is hidden until then.
void AddStoppedScreen(GameObject& parent);

}  // namespace zv
