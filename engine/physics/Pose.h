#pragma once

#include "engine/core/Math.h"

namespace zv {

/// A place and an attitude, without scale.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  bool operator==(const Pose&) const = default;
};

/// An upright box.
struct Bounds3D {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
};

/// The two simulations. Nothing in one meets anything in the other.
enum class Space { Flat, Solid };

}  // namespace zv
