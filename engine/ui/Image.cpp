/*
 * Setters write into one Brush that lasts between frames, and Draw works on a copy of it. Draw
 * leaves early when nothing would show, then draws either the sprite or a shape. A linear fill of
 * a long rounded shape is first turned into a smaller rectangle; other fills go along in the
 * brush.
 */
#include "engine/ui/Image.h"

#include "engine/render/Batch.h"

namespace zv {
namespace {

constexpr float kLargerThanAnyRadius = 1e6f;

/// The part of `bounds` that a linear fill shows.
Bounds2D FilledPart(Bounds2D bounds, const Fill& fill) {
  // Axis 0 is x and 1 is y, so 1 - axis is the thickness. A bar of 200 by 40 filled to 0.1 gets
  // length 20 and excess 10, and becomes a dot of 20 by 20.
  const int axis = fill.mode == FillMode::FromLeft || fill.mode == FillMode::FromRight ? 0 : 1;
  const float length = bounds.Size()[axis] * fill.amount;
  if (fill.mode == FillMode::FromLeft || fill.mode == FillMode::FromBottom) {
    bounds.max[axis] = bounds.min[axis] + length;
  } else {
    bounds.min[axis] = bounds.max[axis] - length;
  }
  // Shorter than it is thick, a bar grows as a dot, which stays inside the round end of its track.
  const float excess = std::max(0.0f, bounds.Size()[1 - axis] - length) / 2;
  bounds.min[1 - axis] += excess;
  bounds.max[1 - axis] -= excess;
  return bounds;
}

// The side along the fill must be at least twice the other: from the left, 200 by 40 counts, while
// 60 by 40 does not and keeps its fill in the brush.
bool IsRoundedBar(const Brush& brush, Vec2 size) {
  switch (brush.fill.mode) {
    case FillMode::FromLeft:
    case FillMode::FromRight:
      return brush.cornerRadius > 0 && size.x >= 2 * size.y;
    case FillMode::FromBottom:
    case FillMode::FromTop:
      return brush.cornerRadius > 0 && size.y >= 2 * size.x;
    default:
      return false;
  }
}

}  // namespace

Image& Image::SetColor(Color color) {
  Graphic::SetColor(color);
  return *this;
}

Image& Image::SetGradient(Color bottom) {
  _brush.bottomColor = bottom;
  return *this;
}

Image& Image::SetRadius(float radius) {
  _brush.cornerRadius = radius;
  return *this;
}

Image& Image::SetCircle() { return SetRadius(kLargerThanAnyRadius); }

Image& Image::SetOutline(float width) {
  _brush.outline = width;
  return *this;
}

Image& Image::SetSoftness(float softness) {
  _brush.softness = softness;
  return *this;
}

Image& Image::SetSprite(Sprite sprite, bool keepAspect) {
  _sprite = std::move(sprite);
  _keepsAspect = keepAspect;
  return *this;
}

Image& Image::SetFill(FillMode mode, float amount) {
  _brush.fill.mode = mode;
  return SetFillAmount(amount);
}

Image& Image::SetFillAmount(float amount) {
  // NaN fails the test for > 0, whereas std::min alone would let it through.
  _brush.fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0;  // A ratio of 0 / 0 is an empty bar.
  return *this;
}

Image& Image::SetBlocksTouches(bool blocks) {
  if (std::exchange(_blocksTouches, blocks) != blocks) CountTreeChange();
  return *this;
}

void Image::Draw(Batch& batch) {
  Brush brush = _brush;
  brush.color = GetColor();
  // A transparent top colour still draws when a gradient has a bottom colour.
  if (brush.fill.amount <= 0 || (brush.color.a <= 0 && !brush.bottomColor)) return;

  Bounds2D bounds = GetRect().Bounds();
  if (_sprite) {
    if (_keepsAspect) bounds = CenteredBounds(bounds.Center(), _sprite.FitInside(bounds.Size()));
    batch.DrawSprite(_sprite, bounds, brush);
    return;
  }
  // The exchange resets the fill in the brush, so that the shortened rectangle is not cut a second
  // time.
  if (IsRoundedBar(brush, bounds.Size())) bounds = FilledPart(bounds, std::exchange(brush.fill, {}));
  batch.DrawShape(bounds, brush);
}

}  // namespace zv
