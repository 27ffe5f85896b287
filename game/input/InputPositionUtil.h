#pragma once

#include "engine/core/Math.h"

namespace zv {

class Camera;

/// Where the camera's ray through a screen point meets an axis-aligned plane. The camera must look down onto a y
/// plane, along +z onto a z plane and along +x onto an x plane. A ray parallel to the plane gives its own origin.
class InputPositionUtil {
 public:
  static Vec3 ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY);
  static Vec3 ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ);
  static Vec3 ScreenToWorldPositionX(Vec2 screenPos, const Camera& targetCam, float targetPositionX);
};

}  // namespace zv
