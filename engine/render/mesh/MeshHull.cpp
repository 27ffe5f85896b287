#include "engine/render/mesh/MeshHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cstring>
#include <unordered_map>

#include "engine/core/AppLocal.h"

namespace zv {
namespace {

/// A shape whose hull some mesh still holds.
struct KnownHull {
  std::vector<Vec3> points;
  std::weak_ptr<const std::vector<Vec3>> corners;
};

/// By a digest of the points.
AppLocal<std::unordered_multimap<uint64_t, KnownHull>> knownHulls;

uint64_t Digest(const std::vector<Vec3>& points) {
  uint64_t digest = 14695981039346656037ull;
  for (const Vec3& point : points) {
    for (int axis = 0; axis < 3; ++axis) {
      uint32_t bits;
      std::memcpy(&bits, &point[axis], sizeof(bits));
      digest = (digest ^ bits) * 1099511628211ull;
    }
  }
  return digest;
}

}  // namespace

std::vector<Vec3> HullCorners(const Mesh& mesh) {
  std::vector<Vec3> corners;
  if (mesh.vertices.empty()) return corners;
  btConvexHullComputer hull;
  hull.compute(&mesh.vertices.front().position.x, sizeof(MeshVertex), static_cast<int>(mesh.vertices.size()), 0, 0);
  if (hull.original_vertex_index.size() < 4) {
    for (const MeshVertex& vertex : mesh.vertices) corners.push_back(vertex.position);
    return corners;
  }
  // The vertices themselves: the hull's own are rounded in its working.
  for (int i = 0; i < hull.original_vertex_index.size(); ++i) {
    corners.push_back(mesh.vertices[hull.original_vertex_index[i]].position);
  }
  return corners;
}

std::shared_ptr<const std::vector<Vec3>> SharedHullCorners(const Mesh& mesh) {
  std::vector<Vec3> points;
  points.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) points.push_back(vertex.position);
  const uint64_t digest = Digest(points);
  auto [known, end] = knownHulls->equal_range(digest);
  for (; known != end; ++known) {
    if (known->second.points == points) {
      if (auto corners = known->second.corners.lock()) return corners;
    }
  }
  // Rarely done, so the shapes that no mesh holds any more are forgotten here.
  std::erase_if(*knownHulls, [](const auto& entry) { return entry.second.corners.expired(); });
  auto corners = std::make_shared<const std::vector<Vec3>>(HullCorners(mesh));
  knownHulls->emplace(digest, KnownHull{std::move(points), corners});
  return corners;
}

}  // namespace zv
