#pragma once

#include "engine/render/Camera.h"

namespace zv::kit {

/// Puts a perspective camera at `from`, looking at `at`, so that the plane through `at` facing it shows `unitsAcross`
/// world units across on every screen, as a 3D scene seen from above and in front wants.
void AimPerspective(Camera& camera, Vec3 from, Vec3 at, float unitsAcross, float nearDistance, float farDistance);

}  // namespace zv::kit
