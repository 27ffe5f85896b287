/*
 * Works out a camera's opening angle from the width it should show at a distance, and adds a sun
 * to a world.
 */
#include "game/kit/WorldView.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

void AimPerspective(Camera& camera, Vec3 from, Vec3 at, float unitsAcross, float nearDistance, float farDistance) {
  GameObject& eye = camera.Object();
  eye.SetLocalPosition(from);
  eye.SetLocalRotation(LookRotation(at - from));
  // Half the height seen at the narrowest ratio. If it equals the distance, the angle is 2 * 45 =
  // 90 degrees. `from` and `at` must differ, because the distance divides.
  const float halfHeight = unitsAcross / 2 * Screen::kMinHeight / Screen::kWidth;
  camera.SetPerspective(2 * std::atan(halfHeight / glm::length(at - from)) * kRadiansToDegrees).SetFitsWidth(true);
  camera.SetClipPlanes(nearDistance, farDistance);
}

Light& AddSun(GameObject& world, Vec3 towards, Color color, std::string name) {
  GameObject& sun = world.AddChild(std::move(name));
  // `towards` is a direction, not a point to look at.
  sun.SetRotation(LookRotation(towards));
  return sun.Add<Light>(color);
}

}  // namespace zv::kit
