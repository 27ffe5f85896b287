#include "engine/ui/Immediate.h"

#include <limits>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {
namespace {

constexpr float kButtonRadius = 24;
constexpr float kPressedDarkening = 0.3f;

AppLocal<Immediate> immediate;

}  // namespace

/// The retained object that stands in for the n-th call of a pass, so that overlays are drawn and touched like all
/// other interface, and an unchanged label is not shaped again.
class Immediate::Slot final : public Component {
 public:
  Slot() {
    button.Clicked.Add(this, [this] { clickedBox = box; });
  }

  Image& image = Object().Add<Image>();
  Text& text = Object().Add<Text>();
  zv::Button& button = Object().Add<zv::Button>();
  Bounds2D box;
  std::optional<Bounds2D> clickedBox;
  bool isButton = false;
};

Event<Immediate&>& Immediate::Pass() { return immediate->_pass; }

void Immediate::Box(const Bounds2D& box, Color color, float radius) {
  NextSlot(box).image.SetColor(color).SetRadius(radius);
}

void Immediate::Block(const Bounds2D& box) { NextSlot(box).image.SetBlocksTouches(); }

void Immediate::Label(const Bounds2D& box, std::string text, const TextStyle& style, Color color) {
  NextSlot(box).text.SetText(std::move(text)).SetStyle(style).SetColor(color).SetEnabled(true);
}

bool Immediate::Button(const Bounds2D& box, std::string text, float textSize, Color color) {
  Slot& slot = NextSlot(box);
  slot.isButton = true;
  slot.image.SetColor(slot.button.IsPressed() ? color.Darker(kPressedDarkening) : color).SetRadius(kButtonRadius);
  slot.text.SetText(std::move(text)).SetStyle({.size = textSize}).SetColor(kWhite).SetEnabled(true);
  // The calls may have shifted since the click; only the same box is the same button.
  return slot.clickedBox == box;
}

void Immediate::Run() {
  Immediate* self = immediate.IfMade();
  if (!self) return;
  if (!self->_canvas) self->_slots.clear();
  self->_used = 0;
  Guarded([self] { self->_pass.Raise(*self); });
  for (size_t i = 0; i < self->_slots.size(); ++i) {
    Slot& slot = *self->_slots[i];
    slot.Object().SetActive(i < self->_used);
    slot.button.SetEnabled(slot.isButton);
    slot.clickedBox.reset();
  }
}

Immediate::Slot& Immediate::NextSlot(const Bounds2D& box) {
  if (!_canvas) _canvas = ui::CanvasNode(Scene::Root(), "Immediate", std::numeric_limits<int>::max());
  if (_used == _slots.size()) _slots.push_back(&ui::Node(*_canvas, fmt::format("Item{}", _used)).Add<Slot>());
  Slot& slot = *_slots[_used++];
  if (std::exchange(slot.box, box) != box) slot.image.GetRect().SetPlace(Place::BottomLeft(box.Center(), box.Size()));
  slot.image.SetColor(kTransparent).SetBlocksTouches(false);
  slot.text.SetEnabled(false);
  slot.isButton = false;
  return slot;
}

}  // namespace zv
