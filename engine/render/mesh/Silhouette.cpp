#include "engine/render/mesh/Silhouette.h"

namespace zv {

Silhouette::Silhouette() {
  for (int i = 0; i < kSides; ++i) {
    _x[i] = Directions()[i].x;
    _y[i] = Directions()[i].y;
  }
  _reach.fill(-1e30f);
}

// A point within the circle of radius r about c reaches no farther than c does, plus r, in any direction. The circle
// lies within every reach that the points will have, less a margin far above what the sums round to, so that such a
// point falls short of each reach as worked out, and taking it would change nothing.
void Silhouette::Expect(std::span<const Vec2> points) {
  if (!_isOrdered) return;
  std::array<float, kSides> reach = _reach;
  for (const Vec2 point : points) {
    if (!std::isfinite(point.x + point.y)) continue;
    for (int i = 0; i < kSides; ++i) reach[i] = std::max(reach[i], point.x * _x[i] + point.y * _y[i]);
  }
  const Vec2 center{(reach[0] - reach[kSides / 2]) / 2, (reach[kSides / 4] - reach[kSides * 3 / 4]) / 2};
  float radius = 1e30f;
  for (int i = 0; i < kSides; ++i) radius = std::min(radius, reach[i] - (center.x * _x[i] + center.y * _y[i]));
  radius -= 1e-5f * (radius + std::abs(center.x) + std::abs(center.y)) + 1e-30f;
  _withinCenter = center;
  _withinSquared = radius > 0 ? radius * radius : -1;
}

float Silhouette::LeastWidth() const {
  float width = 1e30f;
  for (int i = 0; i < kSides / 2; ++i) width = std::min(width, _reach[i] + _reach[i + kSides / 2]);
  return width;
}

std::array<Vec2, Silhouette::kSides> Silhouette::Farthest() const {
  std::array<Vec2, kSides> farthest;
  for (int i = 0; i < kSides; ++i) farthest[i] = {_farthestX[i], _farthestY[i]};
  return farthest;
}

const std::array<Vec2, Silhouette::kSides>& Silhouette::Directions() {
  static const std::array<Vec2, kSides> directions = [] {
    std::array<Vec2, kSides> unit;
    for (int i = 0; i < kSides; ++i) unit[i] = UnitVector(360.0f * i / kSides);
    return unit;
  }();
  return directions;
}

}  // namespace zv
