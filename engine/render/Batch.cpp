/*
 * Turns polygons into vertices for the FlatPipeline, under a current view, transform, opacity and
 * clip. Begin resets the last three for a new view. SolidVertex applies transform and opacity to a
 * corner, and Emit cuts a finished polygon to the clip before passing it on. The clip is a
 * rectangle in world x and y, so it is compared with transformed positions.
 */
#include "engine/render/Batch.h"

#include <array>

#include "engine/render/flat/FlatPipeline.h"

namespace zv {
namespace {

/// A quadrilateral, which each side of the clip may give one more corner.
struct ClippedPolygon {
  std::array<FlatVertex, 16> corners;
  size_t count = 0;

  /// Keeps the part where `sign` times the coordinate on `axis` is at least `sign` times `limit`.
  void Cut(int axis, float sign, float limit) {
    const auto inside = [&](const FlatVertex& vertex) { return sign * (vertex.position[axis] - limit); };
    // The cut writes into `corners` while it still reads the old ones, so it works from a copy.
    const ClippedPolygon whole = *this;
    count = 0;
    // One side can add two corners, its start and a crossing, so there must be room for both.
    for (size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
      const FlatVertex& from = whole.corners[i];
      const FlatVertex& to = whole.corners[(i + 1) % whole.count];
      if (inside(from) >= 0) corners[count++] = from;
      if ((inside(from) >= 0) == (inside(to) >= 0)) continue;
      // With a `sign` of -1 and a limit of 10, a side from 7 to 11 gives 3 and -1, so t is 0.75
      // and the crossing lies at 10.
      const float t = inside(from) / (inside(from) - inside(to));
      // Starting from a copy keeps the fields that are not blended below, such as radius and
      // outline.
      FlatVertex& crossing = corners[count++] = from;
      crossing.position = glm::mix(from.position, to.position, t);
      crossing.color = glm::mix(from.color, to.color, t);
      crossing.uv = glm::mix(from.uv, to.uv, t);
      crossing.fromCenter = glm::mix(from.fromCenter, to.fromCenter, t);
    }
  }
};

}  // namespace

Batch::Batch() : _pipeline(std::make_unique<FlatPipeline>()) {}
Batch::~Batch() = default;

void Batch::BeginFrame() { _pipeline->BeginFrame(); }

void Batch::Begin(const View& view) {
  // Queued polygons belong to the old matrix, so they go out before it is replaced.
  if (view.worldToClip != _view.worldToClip) Flush();
  _view = view;
  _pipeline->SetWorldToClip(view.worldToClip);
  _opacity = 1;
  _clip.reset();
  // Comes after `_view` is set, because the pixel scale is worked out from it.
  SetTransform(Mat4(1));
}

void Batch::Flush() { _pipeline->Flush(); }

void Batch::Prepare() { _pipeline->Prepare(); }

void Batch::SetTransform(const Mat4& localToWorld) {
  _transform = localToWorld;
  const Vec4 origin = _view.worldToClip * localToWorld[3];
  const float depth = std::max(std::abs(origin.w), 1e-3f);
  for (int axis = 0; axis < 2; ++axis) {
    const Vec4 step = _view.worldToClip * localToWorld[axis];
    // How many pixels a local unit covers at the transform's origin, allowing for the change in
    // depth along the step. Clip space is 2 wide: with a w of 1 throughout, a step of 0.01 across
    // 800 pixels gives 4.
    _pixelsPerUnit[axis] = glm::length((Vec2(step) - Vec2(origin) * (step.w / depth)) * _view.pixels) / (2 * depth);
  }
}

FlatVertex Batch::SolidVertex(Vec2 position, Color color) const {
  const float alpha = Clamp01(color.a * _opacity);
  // Color is multiplied by alpha: red 1 with an alpha of 0.5 at half opacity becomes 0.25, with an
  // alpha of 0.25.
  return {.position = _transform[0] * position.x + _transform[1] * position.y + _transform[3],
          .color = Vec4(color.r, color.g, color.b, 1) * alpha,
          .uv = Atlas::WhiteUv(),
          .fromCenter = Vec2(0),
          .core = Vec2(0),
          .radius = 1,
          .outline = FlatVertex::kFilled,
          .edgeWidth = 1e-3f};
}

bool Batch::IsInsideClip(std::span<const FlatVertex> corners) const {
  if (!_clip) return true;
  return std::all_of(corners.begin(), corners.end(),
                     [&](const FlatVertex& corner) { return _clip->Contains(Vec2(corner.position)); });
}

void Batch::Emit(std::span<const FlatVertex> polygon) {
  if (!_clip) return _pipeline->AddConvex(polygon);

  // The polygon must have at least one corner, and no more than ClippedPolygon holds. Its extent
  // settles the cases wholly inside or outside without cutting.
  Bounds2D extent{polygon[0].position, polygon[0].position};
  for (const FlatVertex& vertex : polygon) {
    extent = {glm::min(extent.min, Vec2(vertex.position)), glm::max(extent.max, Vec2(vertex.position))};
  }
  if (_clip->Contains(extent.min) && _clip->Contains(extent.max)) return _pipeline->AddConvex(polygon);
  if (glm::any(glm::lessThan(extent.max, _clip->min)) || glm::any(glm::greaterThan(extent.min, _clip->max))) return;

  ClippedPolygon clipped{.count = polygon.size()};
  std::copy(polygon.begin(), polygon.end(), clipped.corners.begin());
  for (int axis = 0; axis < 2; ++axis) {
    clipped.Cut(axis, 1, _clip->min[axis]);
    clipped.Cut(axis, -1, _clip->max[axis]);
  }
  _pipeline->AddConvex({clipped.corners.data(), clipped.count});
}

}  // namespace zv
