#pragma once

#include "engine/core/Math.h"

namespace zv {

/// Room left free at each edge: {60} all round, {60, 20} across and up, or {left, bottom, right, top}.
struct Margins {
  constexpr Margins(float all = 0) : Margins(all, all) {}
  constexpr Margins(float across, float up) : Margins(across, up, across, up) {}
  constexpr Margins(float left, float bottom, float right, float top)
      : left(left), bottom(bottom), right(right), top(top) {}

  Vec2 Total() const { return {left + right, bottom + top}; }

  float left, bottom, right, top;
};

/// Where a rectangle lies in its parent's. In the presets, `at` leads from the named point of the parent to the
/// rectangle's CENTRE, y upwards, so everything scales and turns about its middle:
///
///     Place::Top({0, -200}, {960, 260})     // 960 x 260, its centre 200 below the middle of the top edge
struct Place {
  Vec2 anchorMin{0.5f};  ///< Fractions of the parent. On an axis where the two differ, the rectangle stretches.
  Vec2 anchorMax{0.5f};
  Vec2 position{0};  ///< Of the pivot, from the anchors; becomes the object's LocalPosition.
  Vec2 size{0};      ///< Added to the span between the anchors.
  Vec2 pivot{0.5f};  ///< The fraction of the rectangle at which the object's own origin lies.

  static Place At(Vec2 anchor, Vec2 at, Vec2 size) { return {anchor, anchor, at, size}; }
  static Place Center(Vec2 size) { return Center({0, 0}, size); }
  static Place Center(Vec2 at, Vec2 size) { return At({0.5f, 0.5f}, at, size); }
  static Place Top(Vec2 at, Vec2 size) { return At({0.5f, 1}, at, size); }
  static Place Bottom(Vec2 at, Vec2 size) { return At({0.5f, 0}, at, size); }
  static Place Left(Vec2 at, Vec2 size) { return At({0, 0.5f}, at, size); }
  static Place Right(Vec2 at, Vec2 size) { return At({1, 0.5f}, at, size); }
  static Place TopLeft(Vec2 at, Vec2 size) { return At({0, 1}, at, size); }
  static Place TopRight(Vec2 at, Vec2 size) { return At({1, 1}, at, size); }
  static Place BottomLeft(Vec2 at, Vec2 size) { return At({0, 0}, at, size); }
  static Place BottomRight(Vec2 at, Vec2 size) { return At({1, 0}, at, size); }

  /// The part of the parent between two fractions, less the margins.
  static Place Between(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {}) {
    const Vec2 shift{margins.left - margins.right, margins.bottom - margins.top};
    return {anchorMin, anchorMax, shift * 0.5f, -margins.Total()};
  }
  static Place Fill(Margins margins = {}) { return Between({0, 0}, {1, 1}, margins); }

  /// Rows as wide as the parent less `side` at each end, their centre `y` from its top, middle or bottom.
  static Place TopRow(float y, float height, float side = 0) { return Row(1, y, height, side); }
  static Place MiddleRow(float y, float height, float side = 0) { return Row(0.5f, y, height, side); }
  static Place BottomRow(float y, float height, float side = 0) { return Row(0, y, height, side); }

  /// The same rectangle with its origin, which it scales, turns and grows from, at another fraction of itself.
  Place WithPivot(Vec2 fraction) const {
    return {anchorMin, anchorMax, position + (fraction - pivot) * size, size, fraction};
  }

 private:
  static Place Row(float anchorY, float y, float height, float side) {
    return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * side, height}};
  }
};

}  // namespace zv
