#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;
struct hb_shape_plan_t;

namespace zv {

/// One font file. Lengths are in ems unless they say pixels.
class Font {
 public:
  /// Pictures come in sizes, and at distances from a pixel's edge, that are multiples of this part of a pixel.
  static constexpr int kSubpixels = 4;

  struct Glyph {
    uint32_t id;
    uint32_t letter;  ///< The index of the first letter that it stands for.
    Vec2 offset;
    float advance;
  };

  struct Picture {
    Sprite sprite;    ///< Empty for a space.
    Bounds2D pixels;  ///< From the pen, on the baseline.
    /// Where a text last found the sprite in the atlas, for the next text that places it: a spot holds wherever the
    /// picture is drawn, over as many pixels.
    SpriteSpot spot;
  };

  /// Throws when the bytes are no font.
  explicit Font(std::string bytes);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t letter) const;
  /// The slot of a fixed digit, in ems.
  float DigitWidth() const { return _digitWidth; }
  /// How far right of the pen a digit's glyph goes, in ems, to centre its ink in its slot.
  float DigitShift(char32_t digit) const { return _digitShifts[digit - '0']; }
  /// Fills `glyphs` with the shapes of `letters`.
  void Shape(std::u32string_view letters, bool kerns, std::vector<Glyph>& glyphs) const;
  /// The glyph `size` subpixels to the em, drawn `shift` subpixels right of the pen. It is rasterised once, and
  /// stays where it is for as long as the font.
  Picture& PictureOf(uint32_t glyph, int size, int shift);

 private:
  /// How the shaper carries out a shaping of a script, with kerning or without.
  struct Plan {
    uint32_t script;
    bool kerns;
    hb_shape_plan_t* plan;
  };

  Picture Rasterise(uint32_t glyph, int size, int shift) const;

  std::string _bytes;
  FT_LibraryRec_* _library = nullptr;
  FT_FaceRec_* _face = nullptr;
  hb_font_t* _shaper = nullptr;
  float _digitWidth = 0;
  std::array<float, 10> _digitShifts{};
  /// Made at a script's first shaping: finding the shaper's own kept plan took a good part of each shaping.
  mutable std::vector<Plan> _plans;
  std::unordered_map<uint64_t, Picture> _pictures;
};

}  // namespace zv
