/*
 * Wraps one Bullet convex shape as a Geometry, and converts vectors and poses between the engine's
 * types and Bullet's.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/solver/Geometry.h"

namespace zv {

// Bullet's arithmetic knows no handedness, so the world's left-handed values go through as they are.
inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}
// Bullet's quaternion takes w last and Quat takes it first, so the order changes in both
// directions.
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

/// One convex solid.
class SolidGeometry final : public Geometry {
 public:
  // `shape` must not be null, since the other methods use it unchecked.
  explicit SolidGeometry(std::unique_ptr<btConvexShape> shape) : _shape(std::move(shape)) {}

  Bounds3D Bounds(const Pose& pose) const override;
  bool Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const override;
  std::optional<Hit> Cast(const Pose& pose, const Ray& ray) const override;

  // Bullet wants a shape it may change, even from a const geometry. Bodies share the geometry, so
  // a change made through this reaches all of them.
  btConvexShape& BulletShape() const { return *_shape; }

 private:
  std::unique_ptr<btConvexShape> _shape;
};

}  // namespace zv
