#include "engine/text/GlyphPainter.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Batch.h"
#include "engine/text/Font.h"

namespace zv {
namespace {

// Sizes are pixels to the em.
constexpr float kSmallestVisible = 1;
constexpr float kSmallestCoarse = 12;
constexpr float kLargestRaster = 384;
/// Below this, a whole pixel's error in the spacing of letters shows, so glyphs are rasterised at parts of a pixel.
constexpr float kSubpixelsBelow = 44;
/// How far a picture may be scaled before another is made.
constexpr float kMostShrunk = 0.55f;
constexpr float kMostGrown = 1.2f;

float CoarseSize(float pixels) {
  return kSmallestCoarse * std::exp2(std::max(0.0f, std::ceil(std::log2(pixels / kMostGrown / kSmallestCoarse))));
}

bool IsUpright(const Mat4& transform) {
  return transform[0].y == 0 && transform[1].x == 0 && transform[0].x > 0 &&
         std::abs(transform[0].x - transform[1].y) < 1e-4f;
}

}  // namespace

bool GlyphPainter::Begin(const Batch& batch, float size, bool isOnScreen) {
  const float pixels = size * std::max(batch.PixelsPerUnit().x, batch.PixelsPerUnit().y);
  const bool wasJustDrawn = Time::FrameCount() - std::exchange(_frame, Time::FrameCount()) <= 1;
  const bool hasChanged = std::abs(pixels - std::exchange(_setting.pixels, pixels)) > 1e-3f;
  if (!(pixels >= kSmallestVisible)) return false;

  const bool isAtRest = !(wasJustDrawn && hasChanged);
  const float scale = pixels * Font::kSubpixels / std::max(_setting.rasterSize, 1);
  if (isAtRest || scale < kMostShrunk || scale > kMostGrown) {
    // Texts in the world rest at many distances, and gain nothing from an exact size.
    const float wanted = !isAtRest ? CoarseSize(pixels) : isOnScreen ? pixels : std::ceil(pixels / 8) * 8;
    _setting.rasterSize = std::lround(std::min(wanted, kLargestRaster) * Font::kSubpixels);
  }
  _setting.size = size;
  _setting.snaps = isOnScreen && isAtRest && pixels <= kLargestRaster && IsUpright(batch.GetTransform());
  _setting.origin = Vec2(batch.GetTransform()[3]) * Screen::PixelsPerUnit();
  return true;
}

GlyphPainter::Placed GlyphPainter::Place(Font& font, uint32_t glyph, Vec2 pen) const {
  const Setting& at = _setting;
  float unitsPerPixel = at.size * Font::kSubpixels / at.rasterSize;
  int shift = 0;
  if (at.snaps) {
    unitsPerPixel = at.size / at.pixels;
    const Vec2 exact = at.origin + pen / unitsPerPixel;
    const float steps = at.pixels < kSubpixelsBelow ? Font::kSubpixels : 1;
    const float x = std::round(exact.x * steps) / steps;
    shift = static_cast<int>((x - std::floor(x)) * Font::kSubpixels);
    pen = (Vec2(std::floor(x), std::round(exact.y)) - at.origin) * unitsPerPixel;
  }
  Font::Picture& picture = font.PictureOf(glyph, at.rasterSize, shift);
  return {&picture, {pen + picture.pixels.min * unitsPerPixel, pen + picture.pixels.max * unitsPerPixel}};
}

}  // namespace zv
