#pragma once

#include <array>
#include <cmath>
#include <span>

#include "engine/core/Math.h"

namespace zv {

/// The outermost of some points in each of a few directions, the first of them wherever several reach as far, and how
/// far they reach there.
class Silhouette {
 public:
  static constexpr int kSides = 24;

  Silhouette();

  /// Readies it for points among which it is sure to take these too, before or after the rest. As they bound its
  /// reach from below, a point well within them is the first to reach farthest nowhere, and taking it is skipped.
  void Expect(std::span<const Vec2> points);

  void Include(Vec2 point) {
    if (IsWithin(point)) return;
    // A point that is not finite may reach as far as no number does, and the next point takes over there: from then
    // on, none is skipped.
    if (!std::isfinite(point.x + point.y)) {
      _isOrdered = false;
      _withinSquared = -1;
    }
    // Without branches, which the compiler turns into a few steps that each go four directions at a time.
    for (int i = 0; i < kSides; ++i) {
      const float reach = point.x * _x[i] + point.y * _y[i];
      const bool isFarther = !(reach <= _reach[i]);
      _reach[i] = isFarther ? reach : _reach[i];
      _farthestX[i] = isFarther ? point.x : _farthestX[i];
      _farthestY[i] = isFarther ? point.y : _farthestY[i];
    }
  }

  float LeastWidth() const;
  std::array<Vec2, kSides> Farthest() const;

  /// Anticlockwise from the x axis, evenly.
  static const std::array<Vec2, kSides>& Directions();

 private:
  bool IsWithin(Vec2 point) const {
    const Vec2 offset = point - _withinCenter;
    return offset.x * offset.x + offset.y * offset.y < _withinSquared;
  }

  std::array<float, kSides> _x;
  std::array<float, kSides> _y;
  std::array<float, kSides> _reach;
  std::array<float, kSides> _farthestX{};
  std::array<float, kSides> _farthestY{};
  /// Where points are skipped: within this circle, or nowhere while its squared radius is negative.
  Vec2 _withinCenter{0};
  float _withinSquared = -1;
  /// Until a point that is not finite has been taken.
  bool _isOrdered = true;
};

}  // namespace zv
