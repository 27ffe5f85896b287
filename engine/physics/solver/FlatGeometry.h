#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/solver/Geometry.h"

namespace zv {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec3 FromBox2D(b2Vec2 vector, float z = 0) { return {vector.x, vector.y, z}; }
/// The turn about z, in radians.
float FlatAngle(Quat rotation);
b2Transform ToBox2D(const Pose& pose);

/// A flat shape as circles and convex polygons, each of them large enough for Box2D.
class FlatGeometry final : public Geometry {
 public:
  explicit FlatGeometry(const ColliderShape& shape);

  Bounds3D Bounds(const Pose& pose) const override;
  bool Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const override;
  std::optional<Hit> Cast(const Pose& pose, const Ray& ray) const override;

  std::vector<const b2Shape*> Pieces() const;
  /// Offers the pieces in the order of Pieces, without a list, until `visit` returns true; returns whether it did.
  template <class Visit>
  bool AnyPiece(Visit visit) const {
    for (const b2Shape& circle : _circles) {
      if (visit(circle)) return true;
    }
    for (const b2Shape& polygon : _polygons) {
      if (visit(polygon)) return true;
    }
    return false;
  }
  /// A copy whose pieces are moved to `pose`.
  FlatGeometry PlacedAt(const Pose& pose) const;

 private:
  void AddBox(Vec2 size);
  void AddCircle(float y, float diameter);
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c);

  std::vector<b2CircleShape> _circles;
  std::vector<b2PolygonShape> _polygons;
};

}  // namespace zv
