#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

namespace zv {

class Font;

/// A text as glyphs, ready to be broken into lines at any width. Lengths are in ems.
class Paragraph {
 public:
  struct Glyph {
    Font* font;
    uint32_t id;
    char32_t letter;
    Vec2 offset;
    float advance;
    std::optional<Color> color;
    int link;  ///< An index into Links(), or -1.
  };

  /// A run of glyphs, without the spaces at its end.
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  /// Shapes `text` anew, in the storage of the one before: a live time is shaped in every frame.
  void Shape(std::string_view text, const TextStyle& style);

  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  /// The ids of the text's links, in order.
  const std::vector<std::string>& Links() const { return _links; }
  /// It has letters that need the fallback font, which was not there.
  bool AwaitsFallback() const { return _awaitsFallback; }

  /// Fills `lines`, and returns the widest one's width. A word longer than `width` is split or left to stick out.
  float Break(float width, bool splitsWords, std::vector<Line>& lines) const;

 private:
  Font& FontFor(char32_t letter, Font& main);
  Line NextLine(size_t& begin, float width, bool splitsWords) const;

  std::vector<Glyph> _glyphs;
  std::vector<std::string> _links;
  bool _awaitsFallback = false;
};

}  // namespace zv
