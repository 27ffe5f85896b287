#include "engine/render/mesh/DropShadow.h"

#include <glm/ext/matrix_transform.hpp>

#include <array>

#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

/// Lifts the shadow off the surface that it lies on, which would otherwise hide it in patches.
constexpr float kLift = 0.01f;
/// However low the sun, a shadow moves no more than this for each unit of height: it stays with its caster.
constexpr float kLongestSlope = 0.5f;
/// Of the caster's width, where it touches the plane and where it is far above.
constexpr float kNearSoftness = 0.2f;
constexpr float kFarSoftness = 0.55f;

}  // namespace

// Its corners lie round the outermost points, grown by a rounding that suits its softness, so that an edge blurred
// twice as wide does not fold over at the corners.
void DropShadow::Shape(Outline& outline) {
  outline.farness = outline.gap / (outline.gap + 2 * outline.width);
  outline.softness = outline.width * Lerp(kNearSoftness, kFarSoftness, outline.farness);
  outline.center = Vec2(0);
  for (const Vec2 point : outline.farthest) outline.center += point / float{kSides};
  const float rounding = outline.softness * 0.6f;
  const float shrink = rounding / outline.width;
  for (int i = 0; i < kSides; ++i) {
    outline.corners[i] = Lerp(outline.farthest[i], outline.center, shrink) + Silhouette::Directions()[i] * rounding;
  }
}

DropShadow& DropShadow::OnPlane(Vec3 point, Vec3 normal) {
  normal = Normalized(normal);
  const Quat rotation = LookRotation(normal, std::abs(normal.y) < 0.9f ? kUp : kForward);
  _planeToWorld = glm::translate(Mat4(1), point) * glm::mat4_cast(rotation);
  return *this;
}

DropShadow& DropShadow::OnSurfaceOf(const GameObject& surface, float height) {
  _surface = surface;
  _planeToSurface = glm::translate(Mat4(1), kUp * height) * glm::mat4_cast(LookRotation(kUp, kForward));
  return *this;
}

DropShadow& DropShadow::SetReach(float radius) {
  _reach = radius;
  return *this;
}

DropShadow& DropShadow::SetColor(Color color) {
  _color = color;
  return *this;
}

std::optional<DropShadow::Outline> DropShadow::OutlineOf(const std::vector<Cast>& casts, Vec2 slope) const {
  Silhouette silhouette;
  float gap = 1e30f;
  bool isWhole = true;
  const auto isBelow = [](Vec3 fallen) { return fallen.z < -kLift; };
  const auto include = [&](Vec3 fallen) {
    if (isBelow(fallen)) {
      isWhole = false;
      return;
    }
    silhouette.Include(Vec2(fallen));
    gap = std::min(gap, fallen.z);
  };
  std::vector<Vec3> fallenCorners;
  std::vector<Vec2> cornersAbove;
  for (const Cast& cast : casts) {
    const MeshTransform toPlane(cast.toPlane);
    // Where a point of the caster falls on the plane along the sun, and its height above the plane.
    const auto fall = [&](Vec3 position) {
      const Vec3 point = toPlane.Point(position);
      return Vec3(Vec2(point) + slope * point.z, point.z);
    };
    const std::vector<MeshVertex>& vertices = cast.caster->GetMesh().vertices;
    const std::vector<Vec3>* corners = cast.caster->HullCorners();
    if (!corners) {
      for (const MeshVertex& vertex : vertices) include(fall(vertex.position));
      continue;
    }
    fallenCorners.clear();
    cornersAbove.clear();
    for (const Vec3 corner : *corners) {
      fallenCorners.push_back(fall(corner));
      if (!isBelow(fallenCorners.back())) cornersAbove.push_back(Vec2(fallenCorners.back()));
    }
    // The corners above the plane are vertices that are taken either way.
    silhouette.Expect(cornersAbove);
    // The hull's corners give the same outline and gap, unless the caster dips below the plane: then a vertex within
    // the hull may be the outermost of those above it.
    if (cornersAbove.size() == corners->size()) {
      for (const Vec3 fallen : fallenCorners) include(fallen);
    } else {
      for (const MeshVertex& vertex : vertices) include(fall(vertex.position));
    }
  }
  const float width = silhouette.LeastWidth();
  if (width <= 0) return std::nullopt;
  Outline outline;
  outline.farthest = silhouette.Farthest();
  outline.width = width;
  outline.gap = gap;
  outline.isWhole = isWhole;
  Shape(outline);
  return outline;
}

std::optional<DropShadow::Outline> DropShadow::Moved(const std::vector<Cast>& casts, Vec2 slope) const {
  // Far below what a pixel spans, but above what the casters' own matrices round to as they move.
  constexpr float kAlike = 1e-4f;
  if (!_found || !_found->isWhole || slope != _slope || casts.size() != _outlinedCasts.size() || casts.empty()) {
    return std::nullopt;
  }
  const Vec3 offset = casts[0].toPlane[3] - _outlinedCasts[0].toPlane[3];
  for (size_t i = 0; i < casts.size(); ++i) {
    const Cast& now = casts[i];
    const Cast& then = _outlinedCasts[i];
    if (now.caster != then.caster || now.meshStamp != then.meshStamp ||
        glm::mat3(now.toPlane) != glm::mat3(then.toPlane) ||
        glm::any(glm::greaterThan(glm::abs(Vec3(now.toPlane[3] - then.toPlane[3]) - offset), Vec3(kAlike)))) {
      return std::nullopt;
    }
  }
  if (_found->gap + offset.z < -kLift) return std::nullopt;
  Outline outline = *_found;
  const Vec2 shift = Vec2(offset) + slope * offset.z;
  for (Vec2& point : outline.farthest) point += shift;
  outline.gap += offset.z;
  Shape(outline);
  return outline;
}

// The tree stamp is looked at first: while it holds, no caster has been destroyed.
bool DropShadow::IsAsGathered(Vec3 sun) const {
  if (!_gathered || _gathered->tree != Object().TreeStamp() || _gathered->sun != sun ||
      _gathered->planeToWorld != _planeToWorld) {
    return false;
  }
  for (size_t i = 0; i < _casts.size(); ++i) {
    const MeshRenderer& caster = *_casts[i].caster;
    if (caster.Object().PlacementStamp() != _gathered->placements[i] || caster.MeshStamp() != _casts[i].meshStamp) {
      return false;
    }
  }
  return true;
}

void DropShadow::Gather(Vec3 sun) {
  const Mat4 worldToPlane = glm::inverse(_planeToWorld);
  const Vec3 light = worldToPlane * Vec4(sun, 0);
  const Vec2 slope = Vec2(light) / std::max(-light.z, glm::length(Vec2(light)) / kLongestSlope + 1e-6f);
  std::vector<Cast> casts;
  std::vector<uint64_t> placements;
  const auto add = [&](const MeshRenderer& caster) {
    casts.push_back({&caster, caster.MeshStamp(), worldToPlane * caster.Object().LocalToWorld()});
    placements.push_back(caster.Object().PlacementStamp());
  };
  // While the subtree stays as it was, so do the casters that run in it.
  if (_gathered && _gathered->tree == Object().TreeStamp()) {
    for (const Cast& cast : _casts) add(*cast.caster);
  } else {
    for (const MeshRenderer* caster : Object().GetAllInChildren<MeshRenderer>()) {
      if (caster->IsRunning()) add(*caster);
    }
  }
  if (casts != _casts || slope != _slope) {
    if (std::optional<Outline> moved = Moved(casts, slope)) {
      _outline = moved;
    } else {
      _outline = _found = OutlineOf(casts, slope);
      _outlinedCasts = casts;
    }
    _casts = std::move(casts);
    _slope = slope;
  }
  _gathered = Gathered{Object().TreeStamp(), _planeToWorld, sun, std::move(placements)};
}

void DropShadow::Draw(Batch& batch) {
  const Lighting& lighting = Lighting::Current();
  const float distance = glm::distance(Object().Position(), batch.GetView().eye);
  if (distance >= lighting.shadowDistance) return;

  if (_surface) _planeToWorld = _surface->LocalToWorld() * _planeToSurface;
  const Vec3 sun = lighting.SunDirection(batch.GetView().facing);
  if (!IsAsGathered(sun)) Gather(sun);
  if (!_outline) return;
  Bounds3D extent{Vec3(_outline->corners[0], kLift), Vec3(_outline->corners[0], kLift)};
  for (const Vec2 corner : _outline->corners) extent.Include(Vec3(corner, kLift));
  extent = {extent.min - Vec3(_outline->softness, _outline->softness, 0),
            extent.max + Vec3(_outline->softness, _outline->softness, 0)};
  if (extent.IsOutOfView(batch.GetView().worldToClip * _planeToWorld)) return;

  float strength =
      (1 - 0.6f * _outline->farness) * InverseLerp(lighting.shadowDistance, lighting.shadowDistance * 0.8f, distance);
  if (_reach > 0) strength *= InverseLerp(_reach, _reach * 2 / 3, glm::length(_outline->center));
  if (strength <= 0) return;
  // Drawn about its own first corner: the batch judges the size of a pixel at the origin.
  auto outline = _outline->corners;
  const Vec2 origin = outline[0];
  for (Vec2& point : outline) point -= origin;
  batch.SetTransform(glm::translate(_planeToWorld, Vec3(origin, kLift)));
  batch.DrawPolygon(outline, _color.WithAlpha(_color.a * strength), {}, _outline->softness);
}

}  // namespace zv
