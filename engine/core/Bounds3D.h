#pragma once

#include "engine/core/Math.h"

namespace zv {

/// An upright box.
struct Bounds3D {
  static constexpr int kCorners = 8;

  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
};

}  // namespace zv
