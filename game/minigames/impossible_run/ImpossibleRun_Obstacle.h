#pragma once

#include "engine/scene/GameObject.h"

namespace zv::impossible_run {

/// A hurdle: the runner falls at it, unless the shield is up.
class ImpossibleRun_Obstacle : public Component {};

}  // namespace zv::impossible_run
