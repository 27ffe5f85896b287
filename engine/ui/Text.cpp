/*
 * Draws words and icons by handing a TextBlock the Rect's bounds and the widget's colour. Apart
 * from SetColor, Text's setters end in FitRect, which resizes the rectangle on the axes that were
 * asked to fit. Icon instead settles its size each time it draws.
 */
#include "engine/ui/Text.h"

namespace zv {

Text::Text(std::string text, float size, Color color) : Graphic(color), _block(std::move(text), {.size = size}) {}

Text& Text::SetText(std::string text) {
  _block.SetText(std::move(text));
  return FitRect();
}

Text& Text::SetColor(Color color) {
  // Named in full because this method hides the base one, in order to return a Text for chaining;
  // a bare call would recurse.
  Graphic::SetColor(color);
  return *this;
}

Text& Text::SetSize(float size) {
  _block.style.size = size;
  return FitRect();
}

// Replaces the whole style, so sizes, alignment and switches set earlier are lost.
Text& Text::SetStyle(const TextStyle& style) {
  _block.style = style;
  return FitRect();
}

Text& Text::SetAlign(Align align) {
  _block.style.align = align;
  return FitRect();
}

Text& Text::SetLineSpacing(float multiple) {
  _block.style.lineSpacing = multiple;
  return FitRect();
}

Text& Text::SetWrap(bool wraps) {
  _block.style.wraps = wraps;
  return FitRect();
}

Text& Text::SetShrinkToFit(bool shrinks) {
  _block.style.shrinksToFit = shrinks;
  return FitRect();
}

Text& Text::SetFixedDigits(bool fixed) {
  _block.style.hasFixedDigits = fixed;
  return FitRect();
}

Text& Text::SetBold(bool bold) {
  _block.style.typeface = bold ? Typeface::Text : Typeface::Plain;
  return FitRect();
}

Text& Text::SetRichText(bool readsTags) {
  _block.style.readsTags = readsTags;
  return FitRect();
}

Text& Text::SetFitContent(bool width, bool height) {
  _fitsWidth = width;
  _fitsHeight = height;
  return FitRect();
}

void Text::Draw(Batch& batch) { _block.Draw(batch, GetRect().Bounds(), GetColor(), true); }

// Width goes first, because the height is measured for lines of that width. A new size calls
// OnResized and so comes back here; this ends because Rect::SetLength returns early when the
// length is unchanged.
Text& Text::FitRect() {
  if (_fitsWidth) GetRect().SetWidth(std::ceil(PreferredSize().x));
  if (_fitsHeight) GetRect().SetHeight(std::ceil(PreferredSize(GetRect().Width()).y));
  return *this;
}

Icon::Icon(std::string name, Color color, float size)
    : Graphic(color),
      _block(std::move(name), {.wraps = false, .shrinksToFit = false, .typeface = Typeface::Icons}),
      _size(size) {}

Icon& Icon::SetName(std::string name) {
  _block.SetText(std::move(name));
  return *this;
}

Icon& Icon::SetColor(Color color) {
  Graphic::SetColor(color);
  return *this;
}

Icon& Icon::SetSize(float size) {
  _size = size;
  return *this;
}

void Icon::Draw(Batch& batch) {
  // With a size of 0, a rectangle of 80 x 60 gives 60. Reading it here lets the icon follow a
  // resize.
  _block.style.size = _size > 0 ? _size : std::min(GetRect().Width(), GetRect().Height());
  _block.Draw(batch, GetRect().Bounds(), GetColor(), true);
}

}  // namespace zv
