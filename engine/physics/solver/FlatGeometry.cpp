/*
 * Turns a collider shape into Box2D circles and convex polygons in the plane of x and y, and
 * answers bounds, overlaps and rays from those pieces. The constructor builds them about the
 * shape's centre and leaves out those that are too thin. Each query then gets a pose, which
 * ToBox2D reduces to a place in the plane and one angle. MakeFlatGeometry gives null when no piece
 * remains, so a geometry from it has at least one.
 */
#include "engine/physics/solver/FlatGeometry.h"

#include "engine/render/flat/Polygon.h"

namespace zv {

float FlatAngle(Quat rotation) {
  // The angle is that of the turned x axis as seen along z: a quarter turn about z takes it to (0,
  // 1), which gives pi / 2. A turn about x changes nothing.
  const Vec3 right = rotation * kRight;
  return std::atan2(right.y, right.x);
}

b2Transform ToBox2D(const Pose& pose) { return {ToBox2D(pose.position), b2Rot(FlatAngle(pose.rotation))}; }

std::shared_ptr<const Geometry> MakeFlatGeometry(const ColliderShape& shape) {
  auto geometry = std::make_shared<FlatGeometry>(shape);
  return geometry->Pieces().empty() ? nullptr : geometry;
}

FlatGeometry::FlatGeometry(const ColliderShape& shape) {
  const Vec2 size = shape.size;
  if (shape.kind == ColliderShape::Kind::Sphere) {
    AddCircle(0, size.x);
  } else if (shape.kind == ColliderShape::Kind::Capsule) {
    // Radius 0.5 and height 2 give size (1, 2): a shaft of 1, with circles at 0.5 and -0.5 that
    // reach 1 and -1. A height below the width leaves both circles at the centre.
    const float shaft = std::max(size.y - size.x, 0.0f);
    AddBox({size.x, shaft});
    AddCircle(shaft / 2, size.x);
    AddCircle(-shaft / 2, size.x);
  } else if (shape.kind == ColliderShape::Kind::Points) {
    const std::vector<Vec2> outline(shape.points.begin(), shape.points.end());
    // Box2D polygons must be convex, so an outline that may be hollowed goes in as triangles.
    const std::vector<uint32_t> corners = Triangulate(outline);
    for (size_t i = 0; i < corners.size(); i += 3) {
      AddTriangle(outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]);
    }
  } else {
    AddBox(size);
  }
}

void FlatGeometry::AddBox(Vec2 size) {
  if (size.x > kThinnest && size.y > kThinnest) _polygons.emplace_back().SetAsBox(size.x / 2, size.y / 2);
}

void FlatGeometry::AddCircle(float y, float diameter) {
  if (!(diameter > kThinnest)) return;
  b2CircleShape& circle = _circles.emplace_back();
  circle.m_p = {0, y};
  circle.m_radius = diameter / 2;
}

void FlatGeometry::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
  const b2Vec2 corners[] = {ToBox2D(a), ToBox2D(b), ToBox2D(c)};
  const float longestSide = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
  const float twiceArea = std::abs(Cross(b - a, c - a));
  // Twice the area over the longest side is the triangle's height, so this asks for a least height
  // at any length: 2 over a side of 4 is 0.5.
  if (twiceArea > kThinnest * longestSide) _polygons.emplace_back().Set(corners, 3);
}

std::vector<const b2Shape*> FlatGeometry::Pieces() const {
  std::vector<const b2Shape*> pieces;
  // The pointers lead into this object's own vectors and last no longer than their elements do.
  for (const b2Shape& circle : _circles) pieces.push_back(&circle);
  for (const b2Shape& polygon : _polygons) pieces.push_back(&polygon);
  return pieces;
}

FlatGeometry FlatGeometry::PlacedAt(const Pose& pose) const {
  const b2Transform transform = ToBox2D(pose);
  FlatGeometry placed = *this;
  for (b2CircleShape& circle : placed._circles) circle.m_p = b2Mul(transform, circle.m_p);
  for (b2PolygonShape& polygon : placed._polygons) {
    polygon.m_centroid = b2Mul(transform, polygon.m_centroid);
    for (int i = 0; i < polygon.m_count; ++i) {
      polygon.m_vertices[i] = b2Mul(transform, polygon.m_vertices[i]);
      // Normals are directions, so they take the rotation but not the shift.
      polygon.m_normals[i] = b2Mul(transform.q, polygon.m_normals[i]);
    }
  }
  return placed;
}

Bounds3D FlatGeometry::Bounds(const Pose& pose) const {
  const b2Transform transform = ToBox2D(pose);
  // Inside out at first, so that the first box combined replaces it.
  b2AABB whole{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
  AnyPiece([&](const b2Shape& piece) {
    b2AABB box;
    piece.ComputeAABB(&box, transform, 0);
    whole.Combine(box);
    return false;
  });
  return {FromBox2D(whole.lowerBound, pose.position.z), FromBox2D(whole.upperBound, pose.position.z)};
}

bool FlatGeometry::Overlaps(const Pose& pose, const Geometry& other, const Pose& otherPose) const {
  const b2Transform transform = ToBox2D(pose);
  const b2Transform otherTransform = ToBox2D(otherPose);
  return AnyPiece([&](const b2Shape& piece) {
    // The cast needs both geometries to be flat, which holds within one world.
    return static_cast<const FlatGeometry&>(other).AnyPiece(
        [&](const b2Shape& otherPiece) { return b2TestOverlap(&piece, 0, &otherPiece, 0, transform, otherTransform); });
  });
}

// To a ray, the shape is a sheet at its object's z.
std::optional<Geometry::Hit> FlatGeometry::Cast(const Pose& pose, const Ray& ray) const {
  if (ray.direction.z == 0) return std::nullopt;
  // From z 10 with direction z -0.5, a sheet at 0 is 20 away; a negative result lies behind the
  // origin.
  const float distance = (pose.position.z - ray.origin.z) / ray.direction.z;
  if (distance < 0) return std::nullopt;
  const b2Transform transform = ToBox2D(pose);
  const b2Vec2 point = ToBox2D(ray.At(distance));
  if (!AnyPiece([&](const b2Shape& piece) { return piece.TestPoint(transform, point); })) return std::nullopt;
  return Hit{distance, ray.direction.z > 0 ? -kForward : kForward};
}

}  // namespace zv
