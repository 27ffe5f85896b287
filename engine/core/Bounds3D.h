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
  /// Whether the box, carried into clip space, lies wholly beyond one side of the view.
  bool IsOutOfView(const Mat4& toClip) const {
    glm::bvec3 isBelow(true);
    glm::bvec3 isAbove(true);
    for (int i = 0; i < kCorners; ++i) {
      const Vec4 corner = toClip * Vec4(Corner(i), 1);
      isBelow = isBelow && glm::lessThan(Vec3(corner), Vec3(-corner.w));
      isAbove = isAbove && glm::greaterThan(Vec3(corner), Vec3(corner.w));
    }
    return glm::any(isBelow) || glm::any(isAbove);
  }
};

}  // namespace zv
