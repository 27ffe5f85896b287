/*
 * Draws one camera's picture in layers: background, solid meshes under the depth test, then
 * see-through meshes and flat renderers merged into one sorted list. The batch and the mesh
 * pipeline each gather work until flushed, so one is flushed before the other takes over;
 * otherwise the sorted order would be lost. The batch is shared with the caller, who must already
 * have set the viewport to the size passed in.
 */
#include "engine/render/CameraPass.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/DeviceWork.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

// Walks from the object itself up through its parents. Draw uses it to skip flat things under an
// overlay, which the overlay pass draws.
bool BelongsToOverlay(const GameObject& object, const std::vector<Overlay*>& overlays) {
  for (const GameObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
    for (const Overlay* overlay : overlays) {
      if (&overlay->Object() == ancestor) return true;
    }
  }
  return false;
}

}  // namespace

// Just one of `flat` and `mesh` is set, and DrawBlended chooses by `mesh`. Meshes carry order 0,
// so flat things of a negative order go beneath them and those of a positive order above, at any
// distance.
struct CameraPass::Blended {
  int order;
  float distance;
  float opacity;
  Renderer* flat;
  const MeshRenderer* mesh;
};

void CameraPass::Draw(const Camera& camera, Vec2 pixels) {
  // What the batch still holds belongs to an earlier view, and must land before this camera's
  // background.
  _batch.Flush();
  DrawBackground(camera, pixels);

  const View view{camera.WorldToClip(), pixels, camera.Object().Position(), camera.Object().Rotation()};
  const Vec3 forward = view.facing * kForward;
  // Rounded, so that things side by side in one plane keep their order of creation as they move.
  const auto distanceOf = [&](const GameObject& object) {
    // Measured from the world's origin, not the camera; the difference is the same for all
    // objects, so the order is unaffected. Distances 10.0001 and 10.0003 both become 10240 and
    // count as equal.
    return std::round(glm::dot(object.Position(), forward) * 1024);
  };
  _batch.Begin(view);
  // A camera placed among the canvases gets default lighting in place of the scene's.
  _meshes.Begin(view, camera.IsOrthographic(), camera.OverlayOrder() ? Lighting() : Lighting::Current());

  std::vector<Blended> blended;
  std::vector<const MeshRenderer*> solid;
  for (const MeshRenderer* mesh : Roster<MeshRenderer>::Running()) {
    const GameObject& object = mesh->Object();
    if (!camera.Sees(object.Layer())) continue;
    const float opacity = object.WorldOpacity();
    if (opacity <= 0 || mesh->LocalBounds().IsOutOfView(view.worldToClip * object.LocalToWorld())) continue;
    // Opacity and the colour's alpha count together: an opaque colour at opacity 0.5 is blended.
    if (opacity * mesh->GetColor().a >= 1) {
      solid.push_back(mesh);
    } else {
      blended.push_back({0, distanceOf(object), opacity, nullptr, mesh});
    }
  }

  // A wholly flat scene is spared the depth buffer.
  if (!solid.empty() || !blended.empty()) {
    const DeviceWork work;
    // Clearing the depth buffer obeys the depth mask, so writing must be on first. The clear keeps
    // earlier cameras' depths from hiding this one's meshes.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  }
  for (const MeshRenderer* mesh : solid) _meshes.Add(*mesh, 1);
  _meshes.Flush();

  const std::vector<Overlay*> overlays = Roster<Overlay>::Living();
  for (Renderer* flat : Roster<Renderer>::Running()) {
    const GameObject& object = flat->Object();
    if (!camera.Sees(object.Layer()) || BelongsToOverlay(object, overlays)) continue;
    const float opacity = object.WorldOpacity();
    if (opacity <= 0) continue;
    // A renderer that reports no extent is not culled.
    if (const std::optional<Bounds2D> extent = flat->Extent()) {
      const Bounds3D bounds{Vec3(extent->min, 0), Vec3(extent->max, 0)};
      if (bounds.IsOutOfView(view.worldToClip * object.LocalToWorld())) continue;
    }
    blended.push_back({flat->Order(), distanceOf(object), opacity, flat, nullptr});
  }
  // Lower orders first, then the farthest first. In a full tie meshes precede flat things, as they
  // were added first.
  std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
    return a.order != b.order ? a.order < b.order : a.distance > b.distance;
  });

  // The meshes' smooth edges go over the backdrop, and under all else.
  float farthestSolid = std::numeric_limits<float>::lowest();
  for (const MeshRenderer* mesh : solid) farthestSolid = std::max(farthestSolid, distanceOf(mesh->Object()));
  const auto isBackdrop = [&](const Blended& item) { return item.distance > farthestSolid; };
  // Only the leading run counts: with the farthest solid at 10240 and sorted items at 20480, 15360
  // and 5120, two are backdrops. A distant item that a higher order places after a nearer one is
  // not. Without solid meshes everything is a backdrop and the second part is empty.
  const size_t backdrops = std::find_if_not(blended.begin(), blended.end(), isBackdrop) - blended.begin();
  DrawBlended({blended.data(), backdrops});
  _meshes.FlushFringes();
  DrawBlended({blended.data() + backdrops, blended.size() - backdrops});
  // What follows, such as overlays, relies on drawing order alone.
  glDisable(GL_DEPTH_TEST);
}

void CameraPass::Prepare() {
  // The same depth state as in Draw, so that the meshes are readied for the state they will meet
  // there.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  _meshes.Prepare();
  glDisable(GL_DEPTH_TEST);
}

void CameraPass::DrawBackground(const Camera& camera, Vec2 pixels) {
  const std::optional<Sky>& sky = Lighting::Current().sky;
  if (camera.ShowsSky() && sky) {
    // This view keeps the identity matrix, so the rectangle from -1 to 1 fills the viewport. It is
    // flushed at once because Draw then begins the camera's own view.
    _batch.Begin({.pixels = pixels});
    _batch.DrawShape({Vec2(-1), Vec2(1)}, {.color = sky->top, .bottomColor = sky->bottom});
    _batch.Flush();
  } else if (const std::optional<Color>& color = camera.Background()) {
    // A texture keeps the background's alpha, with the colour multiplied by it: red at alpha 0.5
    // is stored as 0.5, 0, 0, 0.5. The screen is cleared opaque. The clear ignores the viewport
    // and obeys only the scissor.
    const float alpha = camera.Target() ? color->a : 1;
    const DeviceWork work;
    glClearColor(color->r * alpha, color->g * alpha, color->b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

void CameraPass::DrawBlended(std::span<const Blended> items) {
  for (const Blended& item : items) {
    if (item.mesh) {
      // Neighbouring items of one kind gather together; a change of kind makes the other side draw
      // first.
      _batch.Flush();
      _meshes.Add(*item.mesh, item.opacity);
      continue;
    }
    _meshes.Flush();
    _batch.SetTransform(item.flat->Object().LocalToWorld());
    _batch.SetOpacity(item.opacity);
    Guarded([&] { item.flat->Draw(_batch); });
  }
  // Nothing may stay pending here, as Draw puts the fringes between its two calls.
  _meshes.Flush();
  _batch.Flush();
}

}  // namespace zv
