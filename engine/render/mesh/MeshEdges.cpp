#include "engine/render/mesh/MeshEdges.h"

#include <bit>
#include <unordered_map>

#include "engine/core/AppLocal.h"
#include "engine/render/mesh/MeshDigest.h"

namespace zv {
namespace {

constexpr float kWeldSteps = 16384;

/// Keeps the first value given for each key, in one block of slots: a mesh asks it once or twice a corner, and a map
/// that allocates each entry cost several times all the rest of the work in a mesh of a few thousand vertices.
class FirstByKey {
 public:
  static constexpr uint32_t kNone = ~0u;

  explicit FirstByKey(size_t keys)
      : _shift(64 - std::bit_width(std::max<size_t>(2 * keys, 16) - 1)), _slots(size_t{1} << (64 - _shift)) {}

  /// What was first given for the key: this value, if it is new.
  uint32_t Emplace(uint64_t key, uint32_t value) {
    Slot& slot = _slots[IndexOf(key)];
    if (slot.value == kNone) slot = {key, value};
    return slot.value;
  }
  uint32_t Find(uint64_t key) const { return _slots[IndexOf(key)].value; }

 private:
  struct Slot {
    uint64_t key = 0;
    uint32_t value = kNone;
  };

  /// Its own slot, or the empty one where it would go. At most half the slots are used, so one is always found.
  size_t IndexOf(uint64_t key) const {
    const size_t mask = _slots.size() - 1;
    for (size_t i = (key * 0x9e3779b97f4a7c15ull) >> _shift;; i = (i + 1) & mask) {
      if (_slots[i].value == kNone || _slots[i].key == key) return i;
    }
  }

  int _shift;
  std::vector<Slot> _slots;
};

/// For each vertex, the first one at the same place: seams and sharp edges repeat their vertices.
std::vector<uint32_t> Weld(const Mesh& mesh) {
  const Bounds3D bounds = mesh.Bounds();
  const float scale = kWeldSteps / std::max(glm::length(bounds.Size()), 1e-9f);
  FirstByKey firstAt(mesh.vertices.size());
  std::vector<uint32_t> welded;
  welded.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    const glm::u64vec3 cell((vertex.position - bounds.min) * scale + 0.37f);
    welded.push_back(firstAt.Emplace(cell.x << 32 | cell.y << 16 | cell.z, welded.size()));
  }
  return welded;
}

std::vector<MeshEdges::Edge> EdgesOf(const Mesh& mesh) {
  const std::vector<uint32_t> welded = Weld(mesh);
  const auto key = [&](uint32_t from, uint32_t to) { return uint64_t{welded[from]} << 32 | welded[to]; };
  const std::vector<uint32_t>& indices = mesh.indices;
  std::vector<MeshEdges::Edge> edges;
  edges.reserve(indices.size());
  FirstByKey triangleAlong(indices.size());
  for (uint32_t i = 0; i < indices.size(); ++i) {
    const MeshEdges::Edge edge{indices[i], indices[i % 3 == 2 ? i - 2 : i + 1], i / 3};
    edges.push_back(edge);
    triangleAlong.Emplace(key(edge.from, edge.to), edge.triangle);
  }
  for (MeshEdges::Edge& edge : edges) {
    const uint32_t opposite = triangleAlong.Find(key(edge.to, edge.from));
    if (opposite != FirstByKey::kNone) edge.neighbour = opposite;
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

const std::vector<MeshEdges::Edge>& MeshEdges::Of(const Mesh& mesh, uint64_t stamp) {
  if (_edges && stamp == _stamp) return *_edges;
  _stamp = stamp;
  if (!_edges || mesh.indices != _indices) {
    _indices = mesh.indices;
    _edges = SharedEdgesOf(mesh);
  }
  return *_edges;
}

}  // namespace zv
