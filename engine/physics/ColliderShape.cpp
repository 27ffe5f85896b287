/*
 * Turns an outline into points, and applies an object's scale to a copy of a shape, leaving the
 * original for the next scale.
 */
#include "engine/physics/ColliderShape.h"

namespace zv {

ColliderShape ColliderShape::Polygon(const std::vector<Vec2>& outline) {
  std::vector<Vec3> points;
  for (const Vec2 point : outline) points.emplace_back(point, 0);
  return Hull(std::move(points));
}

ColliderShape ColliderShape::Scaled(Vec3 scale) const {
  ColliderShape scaled = *this;
  for (Vec3& point : scaled.points) point *= scale;
  Vec3 stretch = glm::abs(scale);
  // Scale (1, -3, 2) makes a sphere of size 2 one of size 6 on each axis.
  if (kind == Kind::Sphere) stretch = Vec3(std::max({stretch.x, stretch.y, stretch.z}));
  if (kind == Kind::Capsule || kind == Kind::Cylinder) stretch.x = stretch.z = std::max(stretch.x, stretch.z);
  scaled.size *= stretch;
  return scaled;
}

}  // namespace zv
