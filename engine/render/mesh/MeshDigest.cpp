/*
 * Reduces a mesh to its positions and hashes lists one 32-bit word at a time, so that a caller can
 * chain several lists by passing one's digest in as the start of the next.
 */
#include "engine/render/mesh/MeshDigest.h"

#include <cstring>

namespace zv {

std::vector<Vec3> PointsOf(const Mesh& mesh) {
  std::vector<Vec3> points;
  points.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) points.push_back(vertex.position);
  return points;
}

template <typename T>
uint64_t Digest(const std::vector<T>& values, uint64_t digest) {
  static_assert(sizeof(T) % sizeof(uint32_t) == 0);
  const auto* bytes = reinterpret_cast<const char*>(values.data());
  for (size_t i = 0; i < values.size() * sizeof(T); i += sizeof(uint32_t)) {
    uint32_t word;
    std::memcpy(&word, bytes + i, sizeof(word));
    digest = (digest ^ word) * 1099511628211ull;
  }
  return digest;
}

// The template's body is seen only here, so each element type needs its own line.
template uint64_t Digest(const std::vector<uint32_t>&, uint64_t);
template uint64_t Digest(const std::vector<Vec3>&, uint64_t);

}  // namespace zv
