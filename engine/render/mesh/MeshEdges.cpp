#include "engine/render/mesh/MeshEdges.h"

#include <unordered_map>

#include "engine/core/AppLocal.h"
#include "engine/render/mesh/MeshDigest.h"

namespace zv {
namespace {

constexpr float kWeldSteps = 16384;

/// For each vertex, the first one at the same place: seams and sharp edges repeat their vertices.
std::vector<uint32_t> Weld(const Mesh& mesh) {
  const Bounds3D bounds = mesh.Bounds();
  const float scale = kWeldSteps / std::max(glm::length(bounds.Size()), 1e-9f);
  std::unordered_map<uint64_t, uint32_t> firstAt(mesh.vertices.size());
  std::vector<uint32_t> welded;
  for (const MeshVertex& vertex : mesh.vertices) {
    const glm::u64vec3 cell((vertex.position - bounds.min) * scale + 0.37f);
    welded.push_back(firstAt.try_emplace(cell.x << 32 | cell.y << 16 | cell.z, welded.size()).first->second);
  }
  return welded;
}

std::vector<MeshEdges::Edge> EdgesOf(const Mesh& mesh) {
  const std::vector<uint32_t> welded = Weld(mesh);
  const auto key = [&](uint32_t from, uint32_t to) { return uint64_t{welded[from]} << 32 | welded[to]; };
  const std::vector<uint32_t>& indices = mesh.indices;
  std::vector<MeshEdges::Edge> edges;
  std::unordered_map<uint64_t, uint32_t> triangleAlong(indices.size());
  for (uint32_t i = 0; i < indices.size(); ++i) {
    const MeshEdges::Edge edge{indices[i], indices[i % 3 == 2 ? i - 2 : i + 1], i / 3};
    edges.push_back(edge);
    triangleAlong.emplace(key(edge.from, edge.to), edge.triangle);
  }
  for (MeshEdges::Edge& edge : edges) {
    const auto opposite = triangleAlong.find(key(edge.to, edge.from));
    if (opposite != triangleAlong.end()) edge.neighbour = opposite->second;
  }
  return edges;
}

/// A shape whose edges some mesh still holds: its triangles and where its vertices lie, which the welding reads.
struct KnownShape {
  std::vector<uint32_t> indices;
  std::vector<Vec3> points;
  std::weak_ptr<const std::vector<MeshEdges::Edge>> edges;
};

/// By a digest of the triangles and the points.
AppLocal<std::unordered_multimap<uint64_t, KnownShape>> knownShapes;

std::shared_ptr<const std::vector<MeshEdges::Edge>> SharedEdgesOf(const Mesh& mesh) {
  std::vector<Vec3> points = PointsOf(mesh);
  const uint64_t digest = Digest(points, Digest(mesh.indices));
  auto [known, end] = knownShapes->equal_range(digest);
  for (; known != end; ++known) {
    if (known->second.indices != mesh.indices || known->second.points != points) continue;
    if (auto edges = known->second.edges.lock()) return edges;
  }
  // Rarely done, so the shapes that no mesh holds any more are forgotten here.
  std::erase_if(*knownShapes, [](const auto& entry) { return entry.second.edges.expired(); });
  auto edges = std::make_shared<const std::vector<MeshEdges::Edge>>(EdgesOf(mesh));
  knownShapes->emplace(digest, KnownShape{mesh.indices, std::move(points), edges});
  return edges;
}

}  // namespace

const std::vector<MeshEdges::Edge>& MeshEdges::Of(const Mesh& mesh) {
  if (!_edges || mesh.indices != _indices) {
    _indices = mesh.indices;
    _edges = SharedEdgesOf(mesh);
  }
  return *_edges;
}

}  // namespace zv
