#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

namespace zv {

class Batch;

/// A UTF-8 text in a style. It is shaped and broken into lines when first measured or drawn, and again only after a
/// change; measuring needs no graphics.
class TextBlock {
 public:
  TextBlock(std::string text, const TextStyle& style);
  ~TextBlock();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  /// The room that it takes at its full size when its lines may be `width` long.
  Vec2 PreferredSize(float width) const;
  /// The size of type at which it is drawn in a box: the style's, or less when it shrinks to fit.
  float FittedSize(Vec2 box) const;
  /// The part of `box` that its lines cover when drawn there: a line of ink is one em high, as wide as its glyphs.
  Bounds2D InkBounds(const Bounds2D& box) const;

  /// Draws it in `box`, in the batch's current coordinates. A side of 0 sets no limit. `isOnScreen` says that
  /// the batch's world is the screen, which lets the glyphs be laid on whole pixels.
  void Draw(Batch& batch, const Bounds2D& box, Color color, bool isOnScreen) const;
  /// The id of the link whose letters lie under `point` when it is drawn in `box`.
  std::optional<std::string> LinkAt(const Bounds2D& box, Vec2 point) const;

  TextStyle style;

 private:
  struct Cache;
  Cache& Shaped() const;
  Cache& Fitted(Vec2 box) const;
  template <class SkipsLine, class Visit>
  void Walk(const Cache& cache, const Bounds2D& box, SkipsLine skipsLine, Visit visit) const;

  std::string _text;
  mutable std::unique_ptr<Cache> _cache;
};

}  // namespace zv
