#include "engine/render/mesh/MeshEdges.h"

#include <unordered_map>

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

}  // namespace

const std::vector<MeshEdges::Edge>& MeshEdges::Of(const Mesh& mesh) {
  if (mesh.indices == _indices) return _edges;
  _indices = mesh.indices;
  _edges.clear();

  const std::vector<uint32_t> welded = Weld(mesh);
  const auto key = [&](uint32_t from, uint32_t to) { return uint64_t{welded[from]} << 32 | welded[to]; };
  std::unordered_map<uint64_t, uint32_t> triangleAlong(_indices.size());
  for (uint32_t i = 0; i < _indices.size(); ++i) {
    const Edge edge{_indices[i], _indices[i % 3 == 2 ? i - 2 : i + 1], i / 3};
    _edges.push_back(edge);
    triangleAlong.emplace(key(edge.from, edge.to), edge.triangle);
  }
  for (Edge& edge : _edges) {
    const auto opposite = triangleAlong.find(key(edge.to, edge.from));
    if (opposite != triangleAlong.end()) edge.neighbour = opposite->second;
  }
  return _edges;
}

}  // namespace zv
