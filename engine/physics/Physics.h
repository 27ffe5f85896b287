#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace zv {

class Body;
class Camera;
class Collider;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// What concerns all bodies and colliders at once. Until the first of them runs, physics costs nothing.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};
  static constexpr uint32_t kAllLayers = ~0u;

  /// Whether colliders on these two layers hit and trigger each other. At first all do; a change lasts for the run.
  static void SetLayersCollide(int first, int second, bool collide);
  static bool DoLayersCollide(int first, int second);

  /// The nearest collider along the ray, as the objects stand now. Triggers count, and a 2D collider is a sheet at
  /// its object's z. `layerMask` has one bit for each layer to look at.
  static std::optional<RayHit> RayCast(Ray ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers);
  /// The nearest collider that a camera shows at a point of the screen.
  static std::optional<RayHit> RayCast(const Camera& camera, Vec2 screenPoint);

 private:
  friend class Application;
  friend class Body;
  friend class Collider;

  static void Enlist(Body& body);
  /// Returns the collider's serial number.
  static uint64_t Enlist(Collider& collider);

  /// Simulates one step and delivers its contacts.
  static void Step();
  /// Puts each body's object between its pose before the last step (0) and its true pose (1).
  static void ShowPoses(float blend);
};

}  // namespace zv
