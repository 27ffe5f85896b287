#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/render/Camera.h"

namespace zv {

ZV_NAMED_ENUM(HandActionTypes, Free, Drag, Click);
enum class LoopTypes { None, Normal, PingPong };

/// A gesture for the tutorial hand to show.
struct HandMovementData {
  Ref<Camera> RenderingCam;  ///< Maps the two positions to the screen.
  HandActionTypes HandActionType = HandActionTypes::Free;
  Vec3 StartWorldPos{0};
  Vec3 EndWorldPos{0};
  LoopTypes LoopType = LoopTypes::None;
  float Time = 1;  ///< Of one movement.
};

}  // namespace zv
