/*
 * Builds convex Bullet shapes from collider shapes and answers questions about them without a
 * world. MakeSolidGeometry picks the Bullet class and gives null for what is too small. Overlaps
 * runs Bullet's closest point search on two posed shapes, while Cast uses Bounds to shorten the
 * ray before Bullet tests it.
 */
#include "engine/physics/solver/SolidGeometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace zv {

namespace {

constexpr float kHullMargin = 0.01f;

std::unique_ptr<btConvexShape> MakeHull(const std::vector<Vec3>& points) {
  const auto isApart = [&](Vec3 point) { return glm::distance(point, points[0]) > kThinnest; };
  // Also true of an empty list, for which isApart is never called and so never reads the missing
  // first point.
  if (std::none_of(points.begin(), points.end(), isApart)) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const Vec3 point : points) hull->addPoint(ToBullet(point), false);
  // The points were added without updating the bounds, so this does it once for all of them. The
  // bounds include the margin, which is therefore set first.
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
  if (shape.kind == ColliderShape::Kind::Points) return MakeHull(shape.points);
  const Vec3 size = shape.size;
  // A sheet is still something, but a line or a point is not.
  if ((size.x > kThinnest) + (size.y > kThinnest) + (size.z > kThinnest) < 2) return nullptr;
  // A sheet's thin side is raised to kThinnest: 2 by 0.001 by 3 gives half sizes of 1, 0.0025 and
  // 1.5.
  const btVector3 half = ToBullet(glm::max(size, kThinnest) / 2.0f);
  if (shape.kind == ColliderShape::Kind::Box) return std::make_unique<btBoxShape>(half);
  if (shape.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(half.x());
  if (shape.kind == ColliderShape::Kind::Cylinder) return std::make_unique<btCylinderShape>(half);
  // Bullet's capsule height leaves out the round ends. A width of 1 and a height of 3 give a
  // radius of 0.5 and a height of 2; anything no taller than wide becomes a ball.
  return std::make_unique<btCapsuleShape>(half.x(), std::max(size.y - size.x, 0.0f));
}

}  // namespace

std::shared_ptr<const Geometry> MakeSolidGeometry(const ColliderShape& shape) {
  std::unique_ptr<btConvexShape> made = MakeShape(shape);
  return made ? std::make_shared<SolidGeometry>(std::move(made)) : nullptr;
}

Bounds3D SolidGeometry::Bounds(const Pose& pose) const {
  btVector3 min, max;
  _shape->getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool SolidGeometry::Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(_shape.get(), &static_cast<const SolidGeometry&>(other).BulletShape(), &simplex, &depth);
  // The default distance limit is huge, so shapes far apart still give a result and a missing one
  // can be read as an overlap.
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(pose);
  input.m_transformB = ToBullet(otherPose);
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // Shapes that lie too evenly inside each other for a way out to be found give no result.
  return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<Geometry::Hit> SolidGeometry::Cast(const Pose& pose, const Ray& ray) const {
  // Bullet's search is only exact over a short stretch, so it gets just the one that passes the shape.
  const Bounds3D bounds = Bounds(pose);
  // The diagonal of the bounds. For a cube of side 1 whose centre is 10 ahead it is 1.73, so the
  // ray is tested from 8.27 to 11.73, and dropped if it passes more than 0.87 from the centre.
  const float reach = glm::length(bounds.Size());
  const float abreast = glm::dot(bounds.Center() - ray.origin, ray.direction);
  const float from = std::max(abreast - reach, 0.0f);
  const float to = abreast + reach;
  if (to <= 0 || glm::distance(ray.At(abreast), bounds.Center()) > reach / 2) return std::nullopt;

  const btTransform start = ToBullet(Pose{ray.At(from)});
  const btTransform end = ToBullet(Pose{ray.At(to)});
  btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionObject object;
  object.setCollisionShape(_shape.get());
  btCollisionWorld::rayTestSingle(start, end, &object, _shape.get(), ToBullet(pose), result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction counts along the shortened stretch, so it is mapped back to a distance from the
  // ray's own origin.
  return Hit{Lerp(from, to, result.m_closestHitFraction), FromBullet(result.m_hitNormalWorld)};
}

}  // namespace zv
