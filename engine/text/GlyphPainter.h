#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/text/Font.h"

namespace zv {

class Batch;

/// Places one text's glyphs, frame after frame. At rest they are rasterised at exactly the size shown and laid on
/// whole pixels; while the size changes, pictures of a few coarse sizes are scaled, so a tween rasterises next to
/// nothing.
class GlyphPainter {
 public:
  /// What decides where a glyph lands, besides its pen: glyphs placed under equal settings land alike.
  struct Setting {
    float pixels = 0;    ///< The em as shown.
    int rasterSize = 0;  ///< The em as rasterised, in subpixels.
    float size = 0;
    bool snaps = false;
    Vec2 origin{0};  ///< The batch's origin in pixels of the screen.
    bool operator==(const Setting&) const = default;
  };

  /// A glyph's picture and the bounds that it is drawn over, in the batch's coordinates.
  struct Placed {
    Font::Picture* picture;
    Bounds2D bounds;
  };

  /// Prepares for glyphs with an em of `size` in the batch's coordinates. False when they are too small to see.
  bool Begin(const Batch& batch, float size, bool isOnScreen);
  const Setting& Current() const { return _setting; }
  Placed Place(Font& font, uint32_t glyph, Vec2 pen) const;

 private:
  int64_t _frame = -2;
  Setting _setting;
};

}  // namespace zv
