#pragma once

#include <optional>

#include "engine/core/Color.h"

namespace zv {

/// Which way a partly shown shape grows.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// How much of a shape or a sprite shows: a progress bar, a timer ring.
struct Fill {
  float amount = 1;
  FillMode mode = FillMode::FromLeft;
  float startAngle = 90;  ///< Where a radial fill begins, anticlockwise from the right; 90 is the top.
};

/// How a rectangle is drawn. Lengths are in the rectangle's own units.
struct Brush {
  Color color = kWhite;
  std::optional<Color> bottomColor;  ///< Makes a vertical gradient from `color` at the top.
  float cornerRadius = 0;            ///< Half the shorter side or more gives a pill or a circle.
  float outline = 0;                 ///< Above 0, only a band this wide just inside the edge is drawn.
  float softness = 0;                ///< The width of a blur centred on the edge: a shadow or a glow.
  Fill fill;
};

/// A point of a line. Width and colour blend from one point to the next.
struct LinePoint {
  Vec2 position{0};
  float width = 1;
  Color color = kWhite;
};

inline LinePoint Lerp(const LinePoint& a, const LinePoint& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.width, b.width, t), Lerp(a.color, b.color, t)};
}

inline Bounds2D CenteredBounds(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

}  // namespace zv
