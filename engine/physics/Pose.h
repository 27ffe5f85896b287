#pragma once

#include "engine/core/Bounds3D.h"

namespace zv {

/// A place and an attitude, without scale.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  bool operator==(const Pose&) const = default;
};

/// The two simulations. Nothing in one meets anything in the other.
enum class Space { Flat, Solid };

}  // namespace zv
