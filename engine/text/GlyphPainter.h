#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace zv {

class Batch;
class Font;

/// Draws one text's glyphs, frame after frame. At rest they are rasterised at exactly the size shown and laid on whole
/// pixels; while the size changes, pictures of a few coarse sizes are scaled, so a tween rasterises next to nothing.
class GlyphPainter {
 public:
  /// Prepares for glyphs with an em of `size` in the batch's coordinates. False when they are too small to see.
  bool Begin(const Batch& batch, float size, bool isOnScreen);
  void Draw(Batch& batch, Font& font, uint32_t glyph, Vec2 pen, Color color) const;

 private:
  int64_t _frame = -2;
  float _pixels = 0;    ///< The em as shown.
  int _rasterSize = 0;  ///< The em as rasterised, in subpixels.
  float _size = 0;
  bool _snaps = false;
  Vec2 _origin{0};  ///< The batch's origin in pixels of the screen.
};

}  // namespace zv
