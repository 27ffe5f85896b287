// The Batch's shapes and sprites, which are all rounded boxes.
#include "engine/core/Time.h"
#include "engine/render/Batch.h"
#include "engine/render/flat/FlatPipeline.h"

namespace zv {
namespace {

/// A plain rectangle over this share of the picture is worth a draw call of its own.
constexpr float kPlainShare = 0.12f;
constexpr float kWidestWedge = 45;

bool IsRadial(FillMode mode) { return mode == FillMode::Clockwise || mode == FillMode::Anticlockwise; }

bool IsPlain(const Brush& brush) {
  return brush.cornerRadius <= 0 && brush.outline <= 0 && brush.softness <= 0 && brush.fill.amount >= 1;
}

/// The part of `area` that a straight fill shows of a box of this half size.
Bounds2D Crop(Bounds2D area, Vec2 half, const Fill& fill) {
  // For a half width of 10 and an amount of 0.25 this is -5: from the left, the box shows -10 to
  // -5, a quarter of its 20. The outer sides of `area` keep their margin.
  const Vec2 front = half * (2 * fill.amount - 1);
  if (fill.mode == FillMode::FromLeft) area.max.x = front.x;
  if (fill.mode == FillMode::FromRight) area.min.x = -front.x;
  if (fill.mode == FillMode::FromBottom) area.max.y = front.y;
  if (fill.mode == FillMode::FromTop) area.min.y = -front.y;
  return area;
}

}  // namespace

// A box as its vertices need it: any offset from the center turns into a texture position through
// uvPerUnit. That keeps the sign which `half` drops, so bounds given backwards mirror the picture.
// Bounds without width or height would divide by zero, so IsEmpty has to be asked first. The brush
// is held by reference and must outlive the box.
struct Batch::Box {
  Box(const Bounds2D& bounds, const Bounds2D& uv, const Brush& brush)
      : center(bounds.Center()),
        half(glm::abs(bounds.Size()) * 0.5f),
        uvCenter(uv.Center()),
        uvPerUnit(uv.Size() / bounds.Size()),
        brush(brush) {}

  static bool IsEmpty(const Bounds2D& bounds, const Brush& brush) {
    // A gradient with one clear end still shows, so both colors must be clear.
    const bool isClear = brush.color.a <= 0 && brush.bottomColor.value_or(kTransparent).a <= 0;
    return isClear || brush.fill.amount <= 0 || bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y;
  }

  Vec2 center;
  Vec2 half;
  Vec2 uvCenter;
  Vec2 uvPerUnit;
  const Brush& brush;
};

void Batch::DrawShape(const Bounds2D& bounds, const Brush& brush) {
  if (IsInvisible() || Box::IsEmpty(bounds, brush)) return;
  const Box box(bounds, {Atlas::WhiteUv(), Atlas::WhiteUv()}, brush);
  // Each axis is capped at the whole view, so a long thin strip that runs far off the screen does
  // not count as large. Half the view's width by a quarter of its height gives 0.125, just enough
  // for a plain draw.
  const Vec2 share = glm::min(2.0f * box.half * _pixelsPerUnit / _view.pixels, 1.0f);
  const Vec4 across = _view.worldToClip * _transform[0];
  const Vec4 upward = _view.worldToClip * _transform[1];
  // The box's sides run along the screen's, without perspective. The plain path emits the exact
  // rectangle with no margin for smoothing, so tilted boxes go through DrawBox.
  const bool isUpright = across.y == 0 && across.w == 0 && upward.x == 0 && upward.w == 0;
  if (IsPlain(brush) && isUpright && share.x * share.y > kPlainShare) {
    _pipeline->UsePlain();
    const Vec2 half = box.half;
    return Emit({{BoxVertex(box, -half), BoxVertex(box, {half.x, -half.y}), BoxVertex(box, half),
                  BoxVertex(box, {-half.x, half.y})}});
  }
  _pipeline->UseWhite();
  DrawBox(box);
}

void Batch::DrawCircle(Vec2 center, float radius, Brush brush) {
  brush.cornerRadius = radius;
  DrawShape({center - radius, center + radius}, brush);
}

bool Batch::Shows(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush) const {
  return sprite && !IsInvisible() && !Box::IsEmpty(bounds, brush);
}

void Batch::DrawSprite(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush) {
  if (!Shows(sprite, bounds, brush)) return;
  const Region& region = sprite._source->Locate(_pipeline->GetAtlas(), glm::abs(bounds.Size()) * _pixelsPerUnit);
  if (_pipeline->UseTexture(region.texture)) DrawPicture(region.uv, bounds, brush);
}

void Batch::DrawSprite(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush, SpriteSpot& spot) {
  if (!Shows(sprite, bounds, brush)) return;
  Atlas& atlas = _pipeline->GetAtlas();
  const Vec2 pixels = glm::abs(bounds.Size()) * _pixelsPerUnit;
  // A kept place holds only while no picture has moved or been dropped and the sprite covers the
  // same number of pixels; otherwise it is looked up again and kept anew.
  if (spot.stamp != atlas.Stamp() || spot.pixelsCovered != pixels) {
    const Region& region = sprite._source->LocateAndKeep(atlas, pixels, spot);
    if (_pipeline->UseTexture(region.texture)) DrawPicture(region.uv, bounds, brush);
    return;
  }
  // What Locate notes of a draw.
  *spot.lastDraw = {Time::FrameCount(), pixels};
  // The kept place bypasses the lookup, so the draw is marked here. Without that, the atlas could
  // take the picture for unused and empty its shelf while it is on the screen.
  atlas.MarkDrawn(*spot.region);
  if (_pipeline->KeepsUsing(spot.texture) || _pipeline->UseTexture(spot.region->texture))
    DrawPicture(spot.uv, bounds, brush);
}

void Batch::DrawPicture(const Bounds2D& uv, const Bounds2D& bounds, const Brush& brush) {
  const Box box(bounds, uv, brush);
  if (brush.bottomColor || brush.cornerRadius > 0 || brush.outline > 0 || brush.fill.amount < 1) return DrawBox(box);
  // A glyph or a plain picture: the corners DrawBox would make, without the work that only shaped brushes need.
  const Vec2 reach = box.half + 0.75f / _pixelsPerUnit + brush.softness * 0.5f;
  const float radius = std::clamp(brush.cornerRadius, 0.0f, std::min(box.half.x, box.half.y));
  const float edgeWidth = std::max(brush.softness, 1 / std::max(_pixelsPerUnit.x, _pixelsPerUnit.y));
  // These fields must agree with those that BoxVertex fills in, so a change to one belongs in
  // both. With no corner radius left at this point, `radius` is 0 and the core is the whole half
  // size.
  const auto corner = [&](Vec2 fromCenter) {
    FlatVertex vertex = SolidVertex(box.center + fromCenter, brush.color);
    vertex.uv = box.uvCenter + fromCenter * box.uvPerUnit;
    vertex.fromCenter = fromCenter;
    vertex.radius = radius;
    vertex.core = box.half - radius;
    vertex.edgeWidth = edgeWidth;
    return vertex;
  };
  Emit({{corner(-reach), corner({reach.x, -reach.y}), corner(reach), corner({-reach.x, reach.y})}});
}

void Batch::DrawBox(const Box& box) {
  const Fill& fill = box.brush.fill;
  // The quad reaches three quarters of a pixel past the box, and half the softness more, so that
  // the blended edge has pixels to fall on.
  const Vec2 reach = box.half + 0.75f / _pixelsPerUnit + box.brush.softness * 0.5f;
  if (fill.amount < 1 && IsRadial(fill.mode)) return DrawWedge(box, reach);

  const Bounds2D area = fill.amount < 1 ? Crop({-reach, reach}, box.half, fill) : Bounds2D{-reach, reach};
  Emit({{BoxVertex(box, area.min), BoxVertex(box, {area.max.x, area.min.y}), BoxVertex(box, area.max),
         BoxVertex(box, {area.min.x, area.max.y})}});
}

// Draws a radial fill as a fan of triangles about the center, then a fading strip along both
// straight cuts. Angles grow anticlockwise, so a clockwise fill of 0.25 from 90 covers 0 to 90.
void Batch::DrawWedge(const Box& box, Vec2 reach) {
  const Fill& fill = box.brush.fill;
  const float sweep = 360 * fill.amount;
  const float first = fill.mode == FillMode::Clockwise ? fill.startAngle - sweep : fill.startAngle;
  const float last = first + sweep;
  // Angles are those of the square that the box is stretched from, so its corners lie at odd multiples of 45.
  const auto rim = [&](float angle) {
    const Vec2 direction = UnitVector(angle);
    // Dividing by the larger part moves the point from the circle out to the square: at 45 degrees
    // both parts become 1, the corner itself.
    return reach * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const FlatVertex hub = BoxVertex(box, Vec2(0));
  for (float angle = first; angle < last;) {
    // Stops at each multiple of 45, so no triangle cuts across a corner: 30 goes to 45, and -60 to
    // -45. The small addend keeps an angle that rounding left just under a multiple from making a
    // sliver.
    const float next = std::min((std::floor(angle / kWidestWedge + 1e-3f) + 1) * kWidestWedge, last);
    Emit({{hub, BoxVertex(box, rim(angle)), BoxVertex(box, rim(next))}});
    angle = next;
  }

  const auto smoothCut = [&](float angle, float side) {
    // Points away from the filled part: `side` is -1 at the first angle and 1 at the last.
    const Vec2 outward = UnitVector(angle + 90 * side) * PixelLength();
    FlatVertex strip[] = {hub, BoxVertex(box, rim(angle)), BoxVertex(box, rim(angle) + outward),
                          BoxVertex(box, outward)};
    // The outer two corners are clear, so the color fades out across the strip's width.
    strip[2].color = strip[3].color = Vec4(0);
    Emit(strip);
  };
  smoothCut(first, -1);
  smoothCut(last, 1);
}

// Places a vertex by its offset from the center, which may lie beyond the box when there is a
// margin. The gradient runs from bottomColor at the lower edge to color at the upper; halfway up
// the top half the mix is 0.75.
FlatVertex Batch::BoxVertex(const Box& box, Vec2 fromCenter) const {
  const Brush& brush = box.brush;
  const Color color =
      brush.bottomColor ? Lerp(*brush.bottomColor, brush.color, 0.5f + 0.5f * fromCenter.y / box.half.y) : brush.color;
  FlatVertex vertex = SolidVertex(box.center + fromCenter, color);
  vertex.uv = box.uvCenter + fromCenter * box.uvPerUnit;
  vertex.fromCenter = fromCenter;
  // No radius exceeds the shorter half side: 5 on a box of 4 by 20 becomes 2, which makes the ends
  // half circles.
  vertex.radius = std::clamp(brush.cornerRadius, 0.0f, std::min(box.half.x, box.half.y));
  // What is left inside the corner arcs; for a circle it shrinks to a point.
  vertex.core = box.half - vertex.radius;
  if (brush.outline > 0) vertex.outline = brush.outline;
  // The edge is at least one pixel wide, measured on the axis with the finer pixels.
  vertex.edgeWidth = std::max(brush.softness, 1 / std::max(_pixelsPerUnit.x, _pixelsPerUnit.y));
  return vertex;
}

}  // namespace zv
