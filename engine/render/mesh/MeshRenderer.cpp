/*
 * Holds a mesh with its look, and answers what others need to know of it: bounds, hull corners and
 * whether an active camera has it in view. Bounds and hull corners are worked out when asked for
 * and kept until EditMesh drops them and takes a new stamp. Colour, gloss and lighting leave both
 * the stamp and these results as they are.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include <atomic>

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/mesh/MeshHull.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

uint64_t NewStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

MeshRenderer::MeshRenderer(Mesh mesh, Color color) : _mesh(std::move(mesh)), _color(color), _meshStamp(NewStamp()) {
  Roster<MeshRenderer>::Enrol(*this);
}

// The bounds are dropped before the caller writes, so a change made through this reference after
// LocalBounds has run again would leave the older bounds standing.
Mesh& MeshRenderer::EditMesh() {
  _bounds.reset();
  _hullCorners.reset();
  _meshStamp = NewStamp();
  return _mesh;
}

MeshRenderer& MeshRenderer::SetColor(Color color) {
  _color = color;
  return *this;
}

MeshRenderer& MeshRenderer::SetGloss(float gloss) {
  _gloss = gloss;
  return *this;
}

MeshRenderer& MeshRenderer::SetLit(bool isLit) {
  _isLit = isLit;
  return *this;
}

const Bounds3D& MeshRenderer::LocalBounds() const {
  if (!_bounds) _bounds = _mesh.Bounds();
  return *_bounds;
}

const std::vector<Vec3>* MeshRenderer::HullCorners() const {
  constexpr int kAsksOfAStillMesh = 8;
  if (_hullCorners) return _hullCorners.get();
  // A new stamp restarts the count at 1. Stamps begin at 1 too, so the initial 0 matches none.
  _hullAsks = std::exchange(_hullAskedAt, _meshStamp) == _meshStamp ? _hullAsks + 1 : 1;
  if (_hullAsks >= kAsksOfAStillMesh) _hullCorners = SharedHullCornersSoon(_mesh);
  return _hullCorners.get();
}

Bounds3D MeshRenderer::WorldBounds() const {
  const Vec3 center = Object().TransformPoint(LocalBounds().Center());
  Bounds3D bounds{center, center};
  for (int i = 0; i < Bounds3D::kCorners; ++i) bounds.Include(Object().TransformPoint(LocalBounds().Corner(i)));
  return bounds;
}

bool MeshRenderer::IsVisible() const {
  const GameObject& object = Object();
  const Vec3 scale = object.WorldScale();
  if (!IsRunning() || object.WorldOpacity() <= 0 || scale.x * scale.y * scale.z == 0) return false;
  for (const Camera* camera : Camera::Active()) {
    if (camera->Sees(object.Layer()) && !LocalBounds().IsOutOfView(camera->WorldToClip() * object.LocalToWorld())) {
      return true;
    }
  }
  return false;
}

}  // namespace zv
