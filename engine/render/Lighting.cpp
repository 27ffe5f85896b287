#include "engine/render/Lighting.h"

#include "engine/core/AppLocal.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

// In the viewer's own space; SunDirection brings it to unit length.
constexpr Vec3 kOverLeftShoulder{0.38f, -0.46f, 0.8f};

AppLocal<Lighting> current;

}  // namespace

Lighting& Lighting::Current() { return *current; }

Vec3 Lighting::SunDirection(Quat viewerRotation) const {
  return sun && sun->IsRunning() ? sun->Object().Rotation() * kForward : viewerRotation * Normalized(kOverLeftShoulder);
}

Color Lighting::SunColor() const {
  if (!sun || !sun->IsRunning()) return kWhite;
  return sun->color * Color{sun->intensity, sun->intensity, sun->intensity};
}

}  // namespace zv
