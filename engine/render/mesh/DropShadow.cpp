#include "engine/render/mesh/DropShadow.h"

#include <glm/ext/matrix_transform.hpp>

#include <array>

#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

constexpr int kSides = DropShadow::kSides;

/// Lifts the shadow off the surface that it lies on, which would otherwise hide it in patches.
constexpr float kLift = 0.01f;
/// However low the sun, a shadow moves no more than this for each unit of height: it stays with its caster.
constexpr float kLongestSlope = 0.5f;
/// Of the caster's width, where it touches the plane and where it is far above.
constexpr float kNearSoftness = 0.2f;
constexpr float kFarSoftness = 0.55f;

/// A convex outline of points with rounded corners, kept as its reach in each of a few directions.
class Silhouette {
 public:
  Silhouette() {
    for (int i = 0; i < kSides; ++i) {
      const Vec2 direction = UnitVector(360.0f * i / kSides);
      _x[i] = direction.x;
      _y[i] = direction.y;
    }
    _reach.fill(-1e30f);
  }

  void Include(Vec2 point) {
    for (int i = 0; i < kSides; ++i) {
      const float reach = point.x * _x[i] + point.y * _y[i];
      if (reach <= _reach[i]) continue;
      _reach[i] = reach;
      _farthest[i] = point;
    }
  }

  float LeastWidth() const {
    float width = 1e30f;
    for (int i = 0; i < kSides / 2; ++i) width = std::min(width, _reach[i] + _reach[i + kSides / 2]);
    return width;
  }

  Vec2 Center() const {
    Vec2 center(0);
    for (const Vec2 point : _farthest) center += point / float{kSides};
    return center;
  }

  /// Grown by `rounding`, so that an edge blurred twice as wide does not fold over at the corners.
  std::array<Vec2, kSides> Outline(float rounding) const {
    std::array<Vec2, kSides> outline;
    const Vec2 center = Center();
    const float shrink = rounding / LeastWidth();
    for (int i = 0; i < kSides; ++i) outline[i] = Lerp(_farthest[i], center, shrink) + Vec2(_x[i], _y[i]) * rounding;
    return outline;
  }

 private:
  std::array<float, kSides> _x;
  std::array<float, kSides> _y;
  std::array<float, kSides> _reach;
  std::array<Vec2, kSides> _farthest{};
};

}  // namespace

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
  const auto include = [&](Vec3 point) {
    if (point.z < -kLift) return;
    silhouette.Include(Vec2(point) + slope * point.z);
    gap = std::min(gap, point.z);
  };
  for (const Cast& cast : casts) {
    const MeshTransform toPlane(cast.toPlane);
    // The hull's corners give the same outline and gap, unless the caster dips below the plane: then a vertex within
    // the hull may be the outermost of those above it.
    const std::vector<Vec3>* corners = cast.caster->HullCorners();
    const bool dips = corners && std::any_of(corners->begin(), corners->end(),
                                             [&](Vec3 corner) { return toPlane.Point(corner).z < -kLift; });
    if (corners && !dips) {
      for (const Vec3 corner : *corners) include(toPlane.Point(corner));
    } else {
      for (const MeshVertex& vertex : cast.caster->GetMesh().vertices) include(toPlane.Point(vertex.position));
    }
  }
  const float width = silhouette.LeastWidth();
  if (width <= 0) return std::nullopt;
  Outline outline;
  outline.farness = gap / (gap + 2 * width);
  outline.softness = width * Lerp(kNearSoftness, kFarSoftness, outline.farness);
  outline.corners = silhouette.Outline(outline.softness * 0.6f);
  outline.center = silhouette.Center();
  return outline;
}

void DropShadow::Draw(Batch& batch) {
  const Lighting& lighting = Lighting::Current();
  const float distance = glm::distance(Object().Position(), batch.GetView().eye);
  if (distance >= lighting.shadowDistance) return;

  if (_surface) _planeToWorld = _surface->LocalToWorld() * _planeToSurface;
  const Mat4 worldToPlane = glm::inverse(_planeToWorld);
  const Vec3 light = worldToPlane * Vec4(lighting.SunDirection(batch.GetView().facing), 0);
  const Vec2 slope = Vec2(light) / std::max(-light.z, glm::length(Vec2(light)) / kLongestSlope + 1e-6f);
  std::vector<Cast> casts;
  for (const MeshRenderer* caster : Object().GetAllInChildren<MeshRenderer>()) {
    if (caster->IsRunning())
      casts.push_back({caster, caster->MeshStamp(), worldToPlane * caster->Object().LocalToWorld()});
  }
  if (casts != _casts || slope != _slope) {
    _outline = OutlineOf(casts, slope);
    _casts = std::move(casts);
    _slope = slope;
  }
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
