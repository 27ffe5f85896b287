#include "engine/text/TextBlock.h"

#include <array>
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
  /// What the glyphs were placed for when last drawn: while it holds, they land where they did.
  struct Placing {
    int fitting;
    Bounds2D box;
    Mat4 transform;
    std::optional<Bounds2D> clip;
    GlyphPainter::Setting setting;
    bool operator==(const Placing&) const = default;
  };
  /// The sprite and its spot are the picture's, kept beside the other glyphs for the frames that draw them again.
  struct Glyph {
    Font::Picture* picture;
    Sprite sprite;
    Bounds2D bounds;
    std::optional<Color> color;  ///< Its own colour, which the text's opacity fades.
    SpriteSpot spot;
    /// What it was placed from, with the painter's setting.
    const Font* font;
    uint32_t id;
    Vec2 pen;
  };

  bool isShaped = false;
  TextStyle style;
  Paragraph paragraph;

  std::optional<Vec2> box;  ///< What `lines` and `size` were fitted to.
  std::vector<Paragraph::Line> lines;
  float size = 0;
  int fitting = 0;  ///< Counts the fittings, so that glyphs placed for an earlier one are known to be stale.

  std::vector<Paragraph::Line> measuredLines;
  /// The last answers of PreferredSize, by the width asked for: a text that fits both ways asks for two.
  std::array<std::optional<std::pair<float, Vec2>>, 2> measured;
  size_t nextMeasured = 0;
  GlyphPainter painter;
  std::optional<Placing> placing;
  std::vector<Glyph> placed;
  /// Those placed before, which a glyph placed from the same font, glyph, pen and setting takes over.
  std::vector<Glyph> placedBefore;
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
  for (const auto& measured : cache.measured) {
    if (measured && measured->first == width) return measured->second;
  }
  const float limit = style.wraps && width > 0 ? width / style.size + kTolerance : kUnlimited;
  const float widest = cache.paragraph.Break(limit, true, cache.measuredLines);
  const Vec2 size = cache.measuredLines.empty()
                        ? Vec2(0)
                        : Vec2(widest, InkHeight(cache.measuredLines.size(), style) + kLineHeight - 1) * style.size;
  cache.measured[cache.nextMeasured] = {width, size};
  cache.nextMeasured ^= 1;
  return size;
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

/// Calls `visit(glyph, pen, line)` for each glyph of the lines fitted in `box`, its pen on the baseline, until it
/// returns false. `skipsLine(pen)` may pass over a whole line.
template <class SkipsLine, class Visit>
void TextBlock::Walk(const Cache& cache, const Bounds2D& box, SkipsLine skipsLine, Visit visit) const {
  const float size = cache.size;
  const Vec2 align = AlignFraction(style.align);
  const float height = InkHeight(cache.lines.size(), style) * size;
  const float top = box.min.y + (box.Size().y - height) * align.y + height;
  float baseline = top - (style.typeface == Typeface::Icons ? kIconBaselineDepth : kBaselineDepth) * size;
  for (const Paragraph::Line& line : cache.lines) {
    Vec2 pen{box.min.x + (box.Size().x - line.width * size) * align.x, baseline};
    baseline -= kLineHeight * style.lineSpacing * size;
    if (skipsLine(pen)) continue;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Paragraph::Glyph& glyph = cache.paragraph.Glyphs()[i];
      if (!visit(glyph, pen)) return;
      pen.x += glyph.advance * size;
    }
  }
}

void TextBlock::Draw(Batch& batch, const Bounds2D& box, Color color, bool isOnScreen) const {
  if (_text.empty() || color.a <= 0) return;
  Cache& cache = Fitted(box.Size());
  const float size = cache.size;
  if (!cache.painter.Begin(batch, size, isOnScreen)) return;
  const Cache::Placing placing{cache.fitting, box, batch.GetTransform(), batch.Clip(), cache.painter.Current()};
  if (cache.placing != placing) {
    const bool isSameSetting = cache.placing && cache.placing->setting == placing.setting;
    cache.placing = placing;
    // The spots go back to their pictures, so that a glyph placed again, or placed by another text, finds its
    // picture at once: a digit that changes, or a text that moves by parts of a pixel, comes back to the same few.
    for (const Cache::Glyph& glyph : cache.placed) {
      if (glyph.spot.stamp >= glyph.picture->spot.stamp) glyph.picture->spot = glyph.spot;
    }
    std::swap(cache.placed, cache.placedBefore);
    cache.placed.clear();
    Walk(
        cache, box, [&](Vec2 pen) { return IsClippedAway(batch, pen, size); },
        [&](const Paragraph::Glyph& glyph, Vec2 pen) {
          pen += glyph.offset * size;
          // The digits of a live time that stay land where they did.
          const size_t i = cache.placed.size();
          if (isSameSetting && i < cache.placedBefore.size()) {
            Cache::Glyph& before = cache.placedBefore[i];
            if (before.font == glyph.font && before.id == glyph.id && before.pen == pen) {
              cache.placed.push_back(std::move(before));
              cache.placed.back().color = glyph.color;
              return true;
            }
          }
          const auto [picture, bounds] = cache.painter.Place(*glyph.font, glyph.id, pen);
          if (picture->sprite) {
            cache.placed.push_back(
                {picture, picture->sprite, bounds, glyph.color, picture->spot, glyph.font, glyph.id, pen});
          }
          return true;
        });
    cache.placedBefore.clear();
  }
  for (Cache::Glyph& glyph : cache.placed) {
    const Color tint = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    batch.DrawSprite(glyph.sprite, glyph.bounds, {.color = tint}, glyph.spot);
  }
}

std::optional<std::string> TextBlock::LinkAt(const Bounds2D& box, Vec2 point) const {
  if (_text.empty()) return std::nullopt;
  const Cache& cache = Fitted(box.Size());
  const float size = cache.size;
  // A letter's cell reaches half the gap between lines beyond its ink, so that a tap between two lines finds one.
  const float gap = (kLineHeight * style.lineSpacing - 1) * size / 2;
  const float above = kBaselineDepth * size + gap;
  const float below = (1 - kBaselineDepth) * size + gap;
  int found = -1;
  Walk(
      cache, box, [](Vec2) { return false; },
      [&](const Paragraph::Glyph& glyph, Vec2 pen) {
        const Bounds2D cell{{pen.x, pen.y - below}, {pen.x + glyph.advance * size, pen.y + above}};
        if (glyph.link >= 0 && cell.Contains(point)) found = glyph.link;
        return found < 0;
      });
  if (found < 0) return std::nullopt;
  return cache.paragraph.Links()[static_cast<size_t>(found)];
}

TextBlock::Cache& TextBlock::Shaped() const {
  if (!_cache) _cache = std::make_unique<Cache>();
  Cache& cache = *_cache;
  if (!cache.isShaped || !ShapesAlike(style, cache.style) || (cache.paragraph.AwaitsFallback() && Fonts::Fallback())) {
    cache.paragraph.Shape(_text, style);
    cache.isShaped = true;
    cache.box.reset();
    cache.measured = {};
  }
  if (std::exchange(cache.style, style) != style) {
    cache.box.reset();
    cache.measured = {};
  }
  return cache;
}

TextBlock::Cache& TextBlock::Fitted(Vec2 box) const {
  Cache& cache = Shaped();
  if (cache.box == box) return cache;
  cache.box = box;
  ++cache.fitting;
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
