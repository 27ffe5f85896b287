#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Pose.h"

namespace zv {

/// Anything thinner than this, in world units, is too small for the solvers and counts as nothing.
inline constexpr float kThinnest = 0.005f;

/// A shape at its final size, in the form that one of the solvers needs. It answers questions without a world.
class Geometry {
 public:
  struct Hit {
    float distance;
    Vec3 normal;
  };

  virtual ~Geometry() = default;

  virtual Bounds3D Bounds(const Pose& pose) const = 0;
  /// `other` is of the same space.
  virtual bool Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const = 0;
  /// Where a ray with a direction of length 1 enters it.
  virtual std::optional<Hit> Cast(const Pose& pose, const Ray& ray) const = 0;
};

// Both give null for a shape that is too small.
std::shared_ptr<const Geometry> MakeFlatGeometry(const ColliderShape& shape);
std::shared_ptr<const Geometry> MakeSolidGeometry(const ColliderShape& shape);

}  // namespace zv
