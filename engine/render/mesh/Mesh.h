#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bounds3D.h"
#include "engine/core/Color.h"

namespace zv {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Color color = kWhite;
};

/// A solid made of triangles. The ready-made ones are centred on the origin, and round ones stand on the y axis.
///
///     Mesh pin = Mesh::Cylinder(0.1f, 2).Painted(kChalk).Add(Mesh::Sphere(0.3f).Painted(kRed), {0, 1, 0});
struct Mesh {
  static constexpr int kSegments = 32;

  static Mesh Box(Vec3 size);
  static Mesh RoundedBox(Vec3 size, float radius);
  static Mesh Sphere(float radius, int segments = kSegments);
  /// `bevel` rounds both rims; as large as the radius, it gives a capsule.
  static Mesh Cylinder(float radius, float height, float bevel = 0, int segments = kSegments);
  static Mesh Cone(float radius, float height, int segments = kSegments);
  /// Flat, and seen from above only.
  static Mesh Disc(float radius, int segments = kSegments);
  static Mesh Torus(float radius, float tubeRadius, int segments = kSegments);
  /// Turns a profile of (radius, y) points about the y axis. List it from the bottom up the outside, then down the
  /// inside of a vessel. Gentle bends are shaded smooth, and sharp ones keep their edge.
  static Mesh Lathe(const std::vector<Vec2>& profile, int segments = kSegments);
  /// A simple polygon in the xy plane, made `depth` thick along z. `bevel` rounds the rims of both faces.
  static Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

  /// A copy with every vertex in this colour.
  Mesh Painted(Color color) const;
  /// A copy whose colour blends from its lowest point to its highest.
  Mesh Painted(Color bottom, Color top) const;
  /// A copy that is scaled, turned and then moved.
  Mesh Placed(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) const;
  /// Joins a placed copy of `part` to this mesh.
  Mesh& Add(const Mesh& part, Vec3 position = Vec3(0), Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
  Bounds3D Bounds() const;

  std::vector<MeshVertex> vertices;
  /// Three a triangle, clockwise as seen from outside.
  std::vector<uint32_t> indices;
};

/// Carries a mesh into another space, which may stretch or mirror it.
class MeshTransform {
 public:
  explicit MeshTransform(const Mat4& matrix);

  Vec3 Point(Vec3 point) const { return Turned(point) + _origin; }
  /// Scaled and turned, but not moved.
  Vec3 Turned(Vec3 point) const { return _axes * point; }
  /// Not of unit length.
  Vec3 Normal(Vec3 normal) const { return _normalAxes * normal; }
  bool IsMirror() const { return _isMirror; }
  /// Appends the mesh's triangles, counted from `firstVertex` and still facing outwards.
  void AppendIndices(const Mesh& mesh, uint32_t firstVertex, std::vector<uint32_t>& indices) const;

 private:
  glm::mat3 _axes;
  Vec3 _origin;
  bool _isMirror;
  glm::mat3 _normalAxes;
};

}  // namespace zv
