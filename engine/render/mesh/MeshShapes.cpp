// The ready-made meshes.
#include "engine/render/flat/Polygon.h"
#include "engine/render/mesh/Mesh.h"

namespace zv {
namespace {

/// The cosine of the sharpest bend that is still shaded smooth.
constexpr float kSmoothBend = 0.75f;
// The steps of an extrusion's quarter-round bevel, and the fewest of a cylinder's.
constexpr int kBevelSteps = 3;

/// A point of a path with the direction of the surface there. A sharp corner is two of these.
struct PathPoint {
  size_t index;
  Vec2 normal;
};

/// The surface lies to the right of the path.
std::vector<PathPoint> WithNormals(const std::vector<Vec2>& path, bool isClosed) {
  const size_t count = path.size();
  const auto sideNormal = [&](size_t i) {
    const Vec2 side = Normalized(path[(i + 1) % count] - path[i]);
    return Vec2(side.y, -side.x);
  };
  std::vector<PathPoint> points;
  for (size_t i = 0; i < count; ++i) {
    // The first point of an open path has no side before it and takes the normal of the side after
    // it twice; the last likewise repeats the one before it.
    const Vec2 before = sideNormal(i == 0 && !isClosed ? 0 : (i + count - 1) % count);
    const Vec2 after = i + 1 == count && !isClosed ? before : sideNormal(i);
    // Bends of up to about 41 degrees share one normal. A regular nonagon turns by 40 at each
    // corner and is shaded round, while an octagon turns by 45 and keeps its edges.
    if (glm::dot(before, after) > kSmoothBend) {
      points.push_back({i, Normalized(before + after)});
    } else {
      points.insert(points.end(), {{i, before}, {i, after}});
    }
  }
  // Closes the loop. Where the first corner is sharp, its front entry has the normal of the last
  // side, which is the side that ends here.
  if (isClosed && count > 0) points.push_back(points.front());
  return points;
}

/// Adds a sheet of `vertexAt(row, column)` whose outside is towards the cross product of the row and column steps.
template <class VertexAt>
void AddSheet(Mesh& mesh, uint32_t rows, uint32_t columns, VertexAt vertexAt) {
  const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto at = [&](uint32_t index) { return mesh.vertices[index].position; };
    // Sheets collapse where a path has two entries at one point, or a ring lies on the axis.
    // Triangles without area are left out there, but their vertices stay, so that the index
    // arithmetic below holds.
    if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (uint32_t row = 0; row < rows; ++row) {
    for (uint32_t column = 0; column < columns; ++column) {
      const uint32_t here = mesh.vertices.size();
      mesh.vertices.push_back(vertexAt(row, column));
      if (row == 0 || column == 0) continue;
      // With 4 columns, vertex 5 at row 1, column 1 adds 0, 4, 5 and 0, 5, 1. Counting back from
      // the mesh's size lets a sheet follow others in the same mesh.
      addTriangle(here - columns - 1, here - 1, here);
      addTriangle(here - columns - 1, here, here - columns);
    }
  }
}

/// A profile's (radius, y) and the normal there.
using Ring = std::pair<Vec2, Vec2>;

// The profile has to run upwards on its outer side: a step up crossed with a step round then
// points away from the axis.
Mesh Revolve(const std::vector<Ring>& rings, int segments) {
  std::vector<Vec2> around;
  // The last column repeats the first angle exactly, so the seam closes without a gap.
  for (int i = 0; i <= segments; ++i) around.push_back(UnitVector(360.0f * (i % segments) / segments));
  Mesh mesh;
  AddSheet(mesh, rings.size(), around.size(), [&](uint32_t row, uint32_t column) {
    const auto turn = [&](Vec2 point) { return Vec3(point.x * around[column].x, point.y, point.x * around[column].y); };
    return MeshVertex{turn(rings[row].first), turn(rings[row].second)};
  });
  return mesh;
}

// Both ends are included, which makes steps + 1 rings.
void AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = UnitVector(from + (to - from) * i / steps);
    rings.push_back({center + normal * radius, normal});
  }
}

}  // namespace

Mesh Mesh::Box(Vec3 size) { return RoundedBox(size, 0); }

// Each face is a grid whose outer lines bend round half of the edge.
Mesh Mesh::RoundedBox(Vec3 size, float radius) {
  // A radius above half the shortest side would turn the core inside out.
  radius = std::clamp(radius, 0.0f, std::min({size.x, size.y, size.z}) / 2);
  const Vec3 core = size / 2.0f - radius;
  // How far the normal leans from the face's axis, as a tangent: 0.414 is 22.5 degrees and 1 is
  // 45, where the neighbouring face takes over. The flat middle lies between the two zeros.
  // Without a radius, only those two lines are left.
  const std::vector<float> leans =
      radius > 0 ? std::vector<float>{-1, -0.414f, 0, 0, 0.414f, 1} : std::vector{0.f, 0.f};
  const uint32_t lines = leans.size();
  Mesh mesh;
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2;
    const float side = face % 2 ? 1 : -1;
    // The two axes swap with the side, so that the row step crossed with the column step points
    // out of either face.
    const int rowAxis = (axis + (side > 0 ? 1 : 2)) % 3;
    const int columnAxis = 3 - axis - rowAxis;
    AddSheet(mesh, lines, lines, [&](uint32_t row, uint32_t column) {
      Vec3 corner(side);
      Vec3 normal(side);
      corner[rowAxis] = row < lines / 2 ? -1 : 1;
      corner[columnAxis] = column < lines / 2 ? -1 : 1;
      normal[rowAxis] = leans[row];
      normal[columnAxis] = leans[column];
      normal = glm::normalize(normal);
      // The core's corner, pushed out along the normal: lines on the same side of the middle
      // differ only by their lean.
      return MeshVertex{corner * core + normal * radius, normal};
    });
  }
  return mesh;
}

Mesh Mesh::Sphere(float radius, int segments) {
  std::vector<Ring> rings;
  AddArc(rings, Vec2(0), radius, -90, 90, std::max(2, segments / 2));
  return Revolve(rings, segments);
}

Mesh Mesh::Cylinder(float radius, float height, float bevel, int segments) {
  const float top = height / 2;
  if (bevel <= 0) return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, segments);
  bevel = std::min({bevel, radius, top});
  // The bevel gets steps in proportion to its size: at 48 segments, one of half the radius gets 12
  // * 0.5 = 6, and one of a tenth gets 1, raised to 3.
  const int steps = std::max(kBevelSteps, static_cast<int>(segments / 4 * bevel / radius));
  std::vector<Ring> rings{{{0, -top}, {0, -1}}};
  AddArc(rings, {radius - bevel, bevel - top}, bevel, -90, 0, steps);
  AddArc(rings, {radius - bevel, top - bevel}, bevel, 0, 90, steps);
  rings.push_back({{0, top}, {0, 1}});
  return Revolve(rings, segments);
}

Mesh Mesh::Cone(float radius, float height, int segments) {
  // The third point lies on the straight flank, as a quarter of the radius is left at three
  // quarters of the height. It adds a ring of vertices without changing the outline.
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius / 4, height / 4}, {0, height / 2}}, segments);
}

// Running from the rim inwards makes the disc face up; the reverse would face down.
Mesh Mesh::Disc(float radius, int segments) { return Lathe({{radius, 0}, {0, 0}}, segments); }

Mesh Mesh::Torus(float radius, float tubeRadius, int segments) {
  std::vector<Ring> rings;
  AddArc(rings, {radius, 0}, tubeRadius, 0, 360, std::max(3, segments * 3 / 8));
  return Revolve(rings, segments);
}

Mesh Mesh::Lathe(const std::vector<Vec2>& profile, int segments) {
  std::vector<Ring> rings;
  for (const PathPoint& point : WithNormals(profile, false)) rings.push_back({profile[point.index], point.normal});
  return Revolve(rings, segments);
}

Mesh Mesh::Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  // WithNormals takes the right of the path as the outside, which holds for an anticlockwise
  // outline.
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  const float half = depth / 2;
  bevel = std::min(bevel, half);
  // The rim's cross-section from the front to the back: how far outwards, and z.
  std::vector<Ring> rim{{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
  if (bevel > 0) {
    rim.clear();
    // With depth 1 and bevel 0.1, this goes from 0.1 inside the outline at z -0.5 to the outline
    // itself at z -0.4.
    AddArc(rim, {-bevel, bevel - half}, bevel, -90, 0, kBevelSteps);
    AddArc(rim, {-bevel, half - bevel}, bevel, 0, 90, kBevelSteps);
  }

  const std::vector<Vec2> outward = OutwardSteps(outline);
  const std::vector<PathPoint> path = WithNormals(outline, true);
  const auto rimVertex = [&](const PathPoint& point, const Ring& ring) {
    return MeshVertex{{outline[point.index] + outward[point.index] * ring.first.x, ring.first.y},
                      {point.normal * ring.second.x, ring.second.y}};
  };
  Mesh mesh;
  AddSheet(mesh, path.size(), rim.size(),
           [&](uint32_t row, uint32_t column) { return rimVertex(path[row], rim[column]); });

  // Triangulated from the full outline. The vertices below keep its order, so the indices fit them
  // although they are drawn in by the bevel to meet the rim.
  Mesh back{.indices = Triangulate(outline)};
  for (size_t i = 0; i < outline.size(); ++i) {
    back.vertices.push_back({{outline[i] - outward[i] * bevel, half}, kForward});
  }
  // The front cap is the back one mirrored in z.
  return mesh.Add(back).Add(back, Vec3(0), Vec3(0), {1, 1, -1});
}

}  // namespace zv
