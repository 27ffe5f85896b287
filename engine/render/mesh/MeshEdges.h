#pragma once

#include <memory>

#include "engine/render/mesh/Mesh.h"

namespace zv {

/// Which triangles of a mesh lie side by side, for finding its silhouette. Deforming the mesh does not change that.
class MeshEdges {
 public:
  static constexpr uint32_t kNoTriangle = ~0u;

  /// One triangle's side, in that triangle's winding. They are listed in the order of the mesh's indices, so that
  /// the sides of triangle t are edges 3t to 3t + 2.
  struct Edge {
    uint32_t from;
    uint32_t to;
    uint32_t triangle;
    uint32_t neighbour = kNoTriangle;
  };

  /// Works them out again only when the mesh has other triangles than last time, and only once for all the meshes of
  /// one shape that are alive at a time: a game builds many copies of a few shapes, each one as it comes into play.
  /// `stamp` names the mesh as it stands, so that its triangles are compared only when it has been edited.
  const std::vector<Edge>& Of(const Mesh& mesh, uint64_t stamp);

 private:
  uint64_t _stamp = 0;
  std::vector<uint32_t> _indices;
  std::shared_ptr<const std::vector<Edge>> _edges;
};

}  // namespace zv
