#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh/MeshEdges.h"
#include "engine/scene/Component.h"

namespace zv {

/// Draws a mesh at its object, lit by the scene's Lighting. All of a camera's solid meshes are at most four draw calls:
/// those that have stood as they are for a while and those that change, and the fringes of both.
///
///     ball.Add<MeshRenderer>(Mesh::Sphere(0.5f), kCoral).SetGloss(0.8f);
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(Mesh mesh, Color color = kWhite);

  const Mesh& GetMesh() const { return _mesh; }
  /// The mesh, to replace or to deform. Ask again for each change.
  Mesh& EditMesh();
  /// Another with each change of the mesh, and never the same for two renderers: what is worked out from the mesh
  /// can be kept while it stays.
  uint64_t MeshStamp() const { return _meshStamp; }

  /// Multiplies the vertices' colours; below full opacity the mesh is see-through.
  MeshRenderer& SetColor(Color color);
  Color GetColor() const { return _color; }
  /// From 0, chalk, to 1, a polished toy.
  MeshRenderer& SetGloss(float gloss);
  float Gloss() const { return _gloss; }
  /// An unlit mesh shows its colours as they are.
  MeshRenderer& SetLit(bool isLit);
  bool IsLit() const { return _isLit; }

  const Bounds3D& LocalBounds() const;
  Bounds3D WorldBounds() const;
  /// Whether a running camera that sees its layer has some of it in view, as the camera would draw it: a mesh that is
  /// see-through or scaled to nothing is not seen.
  bool IsVisible() const;
  const std::vector<MeshEdges::Edge>& Edges() const { return _edges.Of(_mesh, _meshStamp); }
  /// The corners of the mesh's convex hull, the only vertices that can be outermost, as a shadow's outline needs.
  /// Worked out by a worker once the mesh has stayed as it is over several asks, and null until it is done: for a mesh
  /// that is deformed as it moves, working them out would cost more than going through all of its vertices.
  const std::vector<Vec3>* HullCorners() const;

 private:
  Mesh _mesh;
  Color _color;
  float _gloss = 0.25f;
  bool _isLit = true;
  uint64_t _meshStamp;
  mutable std::optional<Bounds3D> _bounds;
  mutable MeshEdges _edges;
  mutable uint64_t _hullAskedAt = 0;  ///< The mesh's stamp when its hull was last asked for,
  mutable int _hullAsks = 0;          ///< and how many times in a row.
  mutable std::shared_ptr<const std::vector<Vec3>> _hullCorners;
};

}  // namespace zv
