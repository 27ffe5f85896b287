/*
 * Turns a text into placed glyphs and cuts them into lines. Shape decodes the letters, shapes each
 * run of one font and stores the glyphs with their colours and links; Break then only reads those
 * glyphs, so a new width needs no new shaping. Widths are sums of glyph advances, and so in ems.
 */
#include "engine/text/Paragraph.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace zv {
namespace {

/// Chinese, Japanese and Korean are written without spaces, and may break between any two letters.
bool IsIdeograph(char32_t letter) { return letter >= 0x3040 && letter <= 0xD7AF; }

bool MayBreakBetween(char32_t before, char32_t after) { return before == ' ' || IsIdeograph(after); }

}  // namespace

void Paragraph::Shape(std::string_view text, const TextStyle& style) {
  _glyphs.clear();
  _links.clear();
  _awaitsFallback = false;
  if (text.empty()) return;
  Letters letters = ReadLetters(text, style.readsTags);
  const std::u32string_view codes = letters.codes;
  Font& main = Fonts::Get(style.typeface);
  // Only the ids are moved out; `codes` still views `letters`, whose colours and links are read
  // below.
  _links = std::move(letters.linkIds);

  // The shaper's answers, kept for their storage.
  static thread_local std::vector<Font::Glyph> shaped;
  for (size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
    Font& font = FontFor(codes[begin], main);
    while (end < codes.size() && &FontFor(codes[end], main) == &font) ++end;
    // Kerning is off for fixed digits, as it would move them out of their equal slots.
    font.Shape(codes.substr(begin, end - begin), !style.hasFixedDigits, shaped);
    for (Font::Glyph glyph : shaped) {
      // The shaper counts letters from the start of the run, hence the added `begin`. A ligature
      // takes the colour and link of its first letter.
      const char32_t letter = codes[begin + glyph.letter];
      if (style.hasFixedDigits && letter >= '0' && letter <= '9') {
        glyph.offset.x += font.DigitShift(letter);
        glyph.advance = font.DigitWidth();
      }
      _glyphs.push_back({&font, glyph.id, letter, glyph.offset, glyph.advance, letters.colors[begin + glyph.letter],
                         letters.links[begin + glyph.letter]});
    }
  }

  // The icon font turns a name that it knows into one ligature.
  if (style.typeface == Typeface::Icons && _glyphs.size() != 1) {
    Log::Error("There is no icon named \"{}\"", text);
    _glyphs.clear();
  }
}

Font& Paragraph::FontFor(char32_t letter, Font& main) {
  // ASCII stays with the main font even if it lacks the letter, so spaces and line breaks neither
  // need the fallback nor wait for it.
  if (letter < 0x80 || main.Has(letter)) return main;
  Font* fallback = Fonts::Fallback();
  // Records that a letter wanted the fallback before it was there; the main font stands in.
  _awaitsFallback |= !fallback;
  return fallback && fallback->Has(letter) ? *fallback : main;
}

float Paragraph::Break(float width, bool splitsWords, std::vector<Line>& lines) const {
  lines.clear();
  float widest = 0;
  for (size_t begin = 0; begin < _glyphs.size();) {
    lines.push_back(NextLine(begin, width, splitsWords));
    widest = std::max(widest, lines.back().width);
  }
  return widest;
}

// Returns the line from `begin` and moves `begin` to where the next one starts. With advances of 1
// and a width of 4, "ab cd" overflows at "d", so the line is "ab", 2 wide, and the next starts at
// "c".
Paragraph::Line Paragraph::NextLine(size_t& begin, float width, bool splitsWords) const {
  Line line{begin, begin, 0};
  Line lastWords = line;
  size_t afterLastWords = begin;
  float pen = 0;
  for (size_t i = line.begin; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    begin = i + 1;
    if (glyph.letter == '\n') break;
    pen += glyph.advance;
    // A space moves the pen but not the line's end, so trailing spaces neither widen a line nor
    // overflow it.
    if (glyph.letter == ' ') continue;

    const bool hasLetters = line.end > line.begin;
    if (hasLetters && MayBreakBetween(_glyphs[i - 1].letter, glyph.letter)) {
      lastWords = line;
      afterLastWords = i;
    }
    if (pen > width && lastWords.end > line.begin) {
      begin = afterLastWords;
      return lastWords;
    }
    // At least one letter is kept, so a letter wider than the line still gets a line and the loop
    // in Break moves on. Without `splitsWords` a long word runs past the width.
    if (pen > width && hasLetters && splitsWords) {
      begin = i;
      break;
    }
    line = {line.begin, i + 1, pen};
  }
  return line;
}

}  // namespace zv
