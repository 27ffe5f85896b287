#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace zv::kit {

/// Puts a perspective camera at `from`, looking at `at`, so that the plane through `at` facing it shows `unitsAcross`
/// world units across on every screen, as a 3D scene seen from above and in front wants.
void AimPerspective(Camera& camera, Vec3 from, Vec3 at, float unitsAcross, float nearDistance, float farDistance);

/// Adds the scene's sun under `world`: a light shining towards `towards`, whose shadows the scene's meshes cast.
Light& AddSun(GameObject& world, Vec3 towards, Color color, std::string name = "Sun");

}  // namespace zv::kit
