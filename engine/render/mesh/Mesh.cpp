/*
 * Builds meshes out of others: painted copies, placed copies, and parts joined into one list of
 * vertices and indices. Placing goes through MeshTransform, which keeps normals and winding right
 * under uneven and mirroring scales.
 */
#include "engine/render/mesh/Mesh.h"

#include <glm/ext/matrix_transform.hpp>

namespace zv {

Mesh Mesh::Painted(Color color) const { return Painted(color, color); }

Mesh Mesh::Painted(Color bottom, Color top) const {
  const Bounds3D bounds = Bounds();
  Mesh painted = *this;
  for (MeshVertex& vertex : painted.vertices) {
    // With heights from 0 to 2, a vertex at 0.5 takes a colour a quarter of the way from bottom to
    // top.
    vertex.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
  }
  return painted;
}

Mesh Mesh::Placed(Vec3 position, Vec3 euler, Vec3 scale) const {
  // Applied from right to left: scaled first, then turned, then moved.
  const MeshTransform place(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)), scale));
  Mesh placed{vertices};
  for (MeshVertex& vertex : placed.vertices) {
    vertex.position = place.Point(vertex.position);
    vertex.normal = Normalized(place.Normal(vertex.normal));
  }
  place.AppendIndices(*this, 0, placed.indices);
  return placed;
}

Mesh& Mesh::Add(const Mesh& part, Vec3 position, Vec3 euler, Vec3 scale) {
  const Mesh placed = part.Placed(position, euler, scale);
  // Runs before the vertices are appended, while their count is still the offset: after 4
  // vertices, the part's index 0 becomes 4. As `placed` is a copy, a mesh can be added to itself.
  for (const uint32_t index : placed.indices) indices.push_back(vertices.size() + index);
  vertices.insert(vertices.end(), placed.vertices.begin(), placed.vertices.end());
  return *this;
}

Bounds3D Mesh::Bounds() const {
  if (vertices.empty()) return {};
  Bounds3D bounds{vertices[0].position, vertices[0].position};
  for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

MeshTransform::MeshTransform(const Mat4& matrix)
    : _axes(matrix), _origin(matrix[3]), _isMirror(glm::determinant(_axes) < 0) {
  // Unlike an inverse, the cofactors exist also when an axis is scaled to nothing.
  _normalAxes = {glm::cross(_axes[1], _axes[2]), glm::cross(_axes[2], _axes[0]), glm::cross(_axes[0], _axes[1])};
  const float largest =
      std::max({glm::length(_normalAxes[0]), glm::length(_normalAxes[1]), glm::length(_normalAxes[2])});
  // The cofactors are the inverse transpose times the determinant, so a mirror would turn normals
  // round: scaled by (-1, 1, 1), an upward normal would point down. The negative divisor undoes
  // that. With two axes scaled to nothing they are all 0 and stay so.
  if (largest > 0) _normalAxes /= _isMirror ? -largest : largest;
}

void MeshTransform::AppendIndices(const Mesh& mesh, uint32_t firstVertex, std::vector<uint32_t>& indices) const {
  const size_t start = indices.size();
  indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
  for (size_t i = start; i < indices.size(); ++i) indices[i] += firstVertex;
  // A mirror turns each triangle's winding round. Reversing only the new indices turns it back, as
  // 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
  if (_isMirror) std::reverse(indices.begin() + start, indices.end());
}

}  // namespace zv
