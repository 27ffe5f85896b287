/*
 * Holds a text block, a colour and a box and draws them around the object's origin; the setters
 * only store values, and the block notices a changed text or style when it is next drawn.
 */
#include "engine/text/WorldText.h"

#include "engine/render/Brush.h"

namespace zv {

WorldText::WorldText(std::string text, float size, Color color)
    : _block(std::move(text), {.size = size}), _color(color) {}

WorldText& WorldText::SetText(std::string text) {
  _block.SetText(std::move(text));
  return *this;
}

WorldText& WorldText::SetColor(Color color) {
  _color = color;
  return *this;
}

WorldText& WorldText::SetSize(float size) {
  _block.style.size = size;
  return *this;
}

WorldText& WorldText::SetAlign(Align align) {
  _block.style.align = align;
  return *this;
}

WorldText& WorldText::SetBox(Vec2 size) {
  _box = size;
  return *this;
}

WorldText& WorldText::SetFixedDigits(bool fixed) {
  _block.style.hasFixedDigits = fixed;
  return *this;
}

WorldText& WorldText::SetTypeface(Typeface typeface) {
  _block.style.typeface = typeface;
  return *this;
}

// A box of 0 sets no limit, so the alignment alone then decides which point of the text falls on
// the origin.
void WorldText::Draw(Batch& batch) { _block.Draw(batch, CenteredBounds({0, 0}, _box), _color, false); }

}  // namespace zv
