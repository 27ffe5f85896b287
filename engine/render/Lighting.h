#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace zv {

/// A sun: parallel light along its object's z axis. It shines while it runs and is the Lighting's sun.
class Light : public Component {
 public:
  explicit Light(Color color = kWhite, float intensity = 1) : color(color), intensity(intensity) {}

  Color color;
  float intensity;
};

/// A vertical gradient behind everything, for cameras that show the sky.
struct Sky {
  Color top;
  Color bottom;

  bool operator==(const Sky&) const = default;
};

enum class AmbientMode { Flat, Sky };
enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

/// Fades meshes with their distance from the camera.
struct Fog {
  bool isOn = false;
  FogMode mode = FogMode::Linear;
  Color color{0.5f, 0.5f, 0.5f};
  float start = 0;        ///< Linear only.
  float end = 300;        ///< Linear only.
  float density = 0.01f;  ///< The exponential modes only.

  bool operator==(const Fog&) const = default;
};

/// How the scene's meshes are lit. With the values below, a face turned to the sun shows its own colour. Overlay
/// cameras keep to these values, so that what floats over the interface looks the same in every game.
struct Lighting {
  /// The scene's own, to read and to change.
  static Lighting& Current();

  /// The way the light travels. Without a running sun, white light comes over the viewer's left shoulder.
  Vec3 SunDirection(Quat viewerRotation) const;
  Color SunColor() const;

  std::optional<Sky> sky;
  Ref<Light> sun;
  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientColor{0.56f, 0.57f, 0.66f};
  /// What glossy surfaces mirror towards their rim; nothing means no reflection.
  std::optional<Color> reflection = Color{0.85f, 0.92f, 1};
  /// Shadows fade out towards this distance from the camera.
  float shadowDistance = 150;
  Fog fog;
};

}  // namespace zv
