#include "engine/text/TextBlock.h"

#include <limits>
#include <utility>

#include "engine/render/Batch.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Paragraph.h"

namespace zv {
namespace {

// Lengths are in ems. A line's ink is taken to be one em high, with the middle of the capitals at its middle.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineDepth = 0.85f;
constexpr float kIconBaselineDepth = 1;
constexpr float kTolerance = 1e-3f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.1f;
/// A word is split only when keeping it whole would shrink the text further than this.
constexpr float kSplitWordsBelow = 0.5f;

float InkHeight(size_t lines, const TextStyle& style) {
  return lines == 0 ? 0 : 1 + static_cast<float>(lines - 1) * kLineHeight * style.lineSpacing;
}

bool ShapesAlike(const TextStyle& a, const TextStyle& b) {
  return a.typeface == b.typeface && a.readsTags == b.readsTags && a.hasFixedDigits == b.hasFixedDigits;
}

/// Whether a line lies so far outside the batch's clip that it need not be drawn, or rasterised.
bool IsClippedAway(const Batch& batch, Vec2 pen, float size) {
  const Mat4& transform = batch.GetTransform();
  if (!batch.Clip() || transform[0].y != 0) return false;
  const float y = (transform * Vec4(pen, 0, 1)).y;
  const float reach = std::abs(transform[1].y) * size * kLineHeight;
  return y + reach < batch.Clip()->min.y || y - reach > batch.Clip()->max.y;
}

}  // namespace

struct TextBlock::Cache {
  bool isShaped = false;
  TextStyle style;
  Paragraph paragraph;

  std::optional<Vec2> box;  ///< What `lines` and `size` were fitted to.
  std::vector<Paragraph::Line> lines;
  float size = 0;

  std::vector<Paragraph::Line> measuredLines;
  GlyphPainter painter;
};

TextBlock::TextBlock(std::string text, const TextStyle& style) : style(style), _text(std::move(text)) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  if (_cache) _cache->isShaped = false;
}

Vec2 TextBlock::PreferredSize(float width) const {
  Cache& cache = Shaped();
  const float limit = style.wraps && width > 0 ? width / style.size + kTolerance : kUnlimited;
  const float widest = cache.paragraph.Break(limit, true, cache.measuredLines);
  if (cache.measuredLines.empty()) return {0, 0};
  return Vec2(widest, InkHeight(cache.measuredLines.size(), style) + kLineHeight - 1) * style.size;
}

float TextBlock::FittedSize(Vec2 box) const { return Fitted(box).size; }

Bounds2D TextBlock::InkBounds(const Bounds2D& box) const {
  const Cache& cache = Fitted(box.Size());
  float widest = 0;
  for (const Paragraph::Line& line : cache.lines) widest = std::max(widest, line.width);
  const Vec2 ink = Vec2(widest, InkHeight(cache.lines.size(), style)) * cache.size;
  const Vec2 min = box.min + (box.Size() - ink) * AlignFraction(style.align);
  return {min, min + ink};
}

void TextBlock::Draw(Batch& batch, const Bounds2D& box, Color color, bool isOnScreen) const {
  if (_text.empty() || color.a <= 0) return;
  Cache& cache = Fitted(box.Size());
  const float size = cache.size;
  if (!cache.painter.Begin(batch, size, isOnScreen)) return;

  const Vec2 align = AlignFraction(style.align);
  const float height = InkHeight(cache.lines.size(), style) * size;
  const float top = box.min.y + (box.Size().y - height) * align.y + height;
  float baseline = top - (style.typeface == Typeface::Icons ? kIconBaselineDepth : kBaselineDepth) * size;
  for (const Paragraph::Line& line : cache.lines) {
    Vec2 pen{box.min.x + (box.Size().x - line.width * size) * align.x, baseline};
    baseline -= kLineHeight * style.lineSpacing * size;
    if (IsClippedAway(batch, pen, size)) continue;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Paragraph::Glyph& glyph = cache.paragraph.Glyphs()[i];
      const Color tint = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
      cache.painter.Draw(batch, *glyph.font, glyph.id, pen + glyph.offset * size, tint);
      pen.x += glyph.advance * size;
    }
  }
}

TextBlock::Cache& TextBlock::Shaped() const {
  if (!_cache) _cache = std::make_unique<Cache>();
  Cache& cache = *_cache;
  if (!cache.isShaped || !ShapesAlike(style, cache.style) || (cache.paragraph.AwaitsFallback() && Fonts::Fallback())) {
    cache.paragraph = Paragraph(_text, style);
    cache.isShaped = true;
    cache.box.reset();
  }
  if (std::exchange(cache.style, style) != style) cache.box.reset();
  return cache;
}

TextBlock::Cache& TextBlock::Fitted(Vec2 box) const {
  Cache& cache = Shaped();
  if (cache.box == box) return cache;
  cache.box = box;
  const Vec2 limit{box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
  for (float scale = 1;; scale *= kShrinkStep) {
    cache.size = style.size * scale;
    const Vec2 room = limit / cache.size + kTolerance;
    const bool splitsWords = !style.shrinksToFit || scale < kSplitWordsBelow;
    const float widest = cache.paragraph.Break(style.wraps ? room.x : kUnlimited, splitsWords, cache.lines);
    const bool fits = widest <= room.x && InkHeight(cache.lines.size(), style) <= room.y;
    if (fits || !style.shrinksToFit || scale < kSmallestScale) return cache;
  }
}

}  // namespace zv
