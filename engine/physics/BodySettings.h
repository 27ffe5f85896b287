#pragma once

#include "engine/core/Math.h"

namespace zv {

/// A choice among the world's axes: `{.x = true, .z = true}`.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;

  /// 0 on the chosen axes and 1 on the others.
  Vec3 Others() const { return Vec3(!x, !y, !z); }
  bool operator==(const Axes&) const = default;
};

inline constexpr Axes kAllAxes{true, true, true};

struct BodySettings {
  /// Moved only by code; it pushes dynamic bodies and nothing pushes it.
  bool kinematic = false;
  float mass = 1;
  float gravityScale = 1;
  /// About the share of its velocity that it loses in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  Axes frozenPosition;
  Axes frozenRotation;
  /// Keeps a fast or thin body from passing through solid things, at some cost.
  bool continuous = false;

  bool operator==(const BodySettings&) const = default;
};

}  // namespace zv
