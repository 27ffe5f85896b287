#include "engine/render/mesh/MeshHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace zv {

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

}  // namespace zv
