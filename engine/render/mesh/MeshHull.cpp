#include "engine/render/mesh/MeshHull.h"

#include <LinearMath/btConvexHullComputer.h>

#include <unordered_map>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/render/mesh/MeshDigest.h"

namespace zv {
namespace {

/// A shape whose hull some mesh still holds, or that a worker works out.
struct KnownHull {
  std::vector<Vec3> points;
  std::weak_ptr<const std::vector<Vec3>> corners;
  /// What a worker fills in, until it is done; then its corners are held until a mesh takes them.
  std::shared_ptr<const std::vector<Vec3>> working;
  std::shared_ptr<const std::vector<Vec3>> untaken;

  bool IsWorkedOut() const { return !working; }
  bool IsForgotten() const { return IsWorkedOut() && !untaken && corners.expired(); }
};

/// By a digest of the points.
AppLocal<std::unordered_multimap<uint64_t, KnownHull>> knownHulls;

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

namespace {

KnownHull* Find(const std::vector<Vec3>& points, uint64_t digest) {
  auto [known, end] = knownHulls->equal_range(digest);
  for (; known != end; ++known) {
    if (known->second.points == points && !known->second.IsForgotten()) return &known->second;
  }
  return nullptr;
}

/// Its corners, which a mesh now holds.
std::shared_ptr<const std::vector<Vec3>> Take(KnownHull& known) {
  if (!known.untaken) return known.corners.lock();
  known.corners = known.untaken;
  return std::exchange(known.untaken, nullptr);
}

KnownHull& Remember(std::vector<Vec3> points, uint64_t digest) {
  // Rarely done, so the shapes that no mesh holds any more are forgotten here.
  std::erase_if(*knownHulls, [](const auto& entry) { return entry.second.IsForgotten(); });
  return knownHulls->emplace(digest, KnownHull{.points = std::move(points)})->second;
}

}  // namespace

std::shared_ptr<const std::vector<Vec3>> SharedHullCorners(const Mesh& mesh) {
  std::vector<Vec3> points = PointsOf(mesh);
  const uint64_t digest = Digest(points);
  if (KnownHull* known = Find(points, digest); known && known->IsWorkedOut()) return Take(*known);
  auto corners = std::make_shared<const std::vector<Vec3>>(HullCorners(mesh));
  Remember(std::move(points), digest).corners = corners;
  return corners;
}

std::shared_ptr<const std::vector<Vec3>> SharedHullCornersSoon(const Mesh& mesh) {
  std::vector<Vec3> points = PointsOf(mesh);
  const uint64_t digest = Digest(points);
  if (KnownHull* known = Find(points, digest)) return known->IsWorkedOut() ? Take(*known) : nullptr;
  auto corners = std::make_shared<std::vector<Vec3>>();
  Remember(std::move(points), digest).working = corners;
  Application::Platform().RunInBackground([corners, mesh] { *corners = HullCorners(mesh); },
                                          [corners, digest] {
                                            auto [known, end] = knownHulls->equal_range(digest);
                                            for (; known != end; ++known) {
                                              if (known->second.working != corners) continue;
                                              known->second.untaken = std::exchange(known->second.working, nullptr);
                                            }
                                          });
  return nullptr;
}

}  // namespace zv
