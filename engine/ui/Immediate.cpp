/*
 * Calls made during a pass are matched by their order to retained slots, which are made on demand
 * and reused in the next pass. Run rewinds the counter, raises the pass and settles. NextSlot
 * resets a slot to a blank state, and the calling method then switches on what it needs. Input
 * arrives between passes through callbacks that record the slot's box at that moment; the next
 * pass compares it with the box it is given. A scroll area holds a nested instance that goes
 * through the same cycle.
 */
#include "engine/ui/Immediate.h"

#include <limits>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace zv {
namespace {

constexpr float kButtonRadius = 24;
constexpr float kPressedDarkening = 0.3f;
constexpr Color kScrollbarTrack{1, 1, 1, 0.12f};
constexpr Color kScrollbarThumb{1, 1, 1, 0.55f};
constexpr float kFieldRadius = 12;
constexpr float kFieldInset = 16;
constexpr Color kFieldColor = Color::Hex(0x1B2140);

AppLocal<Immediate> immediate;

}  // namespace

/// The retained object that stands in for the n-th call of a pass, so that overlays are drawn and touched like all
/// other interface, and an unchanged label is not shaped again.
class Immediate::Slot final : public Component {
 public:
  // The callbacks store the box as it was when the event came, since by the next pass this slot
  // may serve a different call.
  Slot() {
    button.Clicked.Add(this, [this] { clickedBox = box; });
    button.PressedChanged.Add(this, [this](bool isDown) {
      if (!isDown) return;
      pressedBox = box;
      isFreshPress = true;
      repeatsAt = Time::UnscaledNow() + kRepeatDelay;
    });
  }

  /// Made when the slot first serves as a text field.
  InputField& Field() {
    if (!field) {
      GameObject& node = ui::Node(Object(), "Field", Place::Fill({kFieldInset, 0}));
      // The Text is added first, as the argument, because InputField keeps a reference to it.
      field = &node.Add<InputField>(node.Add<Text>());
      field->Changed.Add(this, [this](const std::string&) { typedBox = box; });
    }
    return *field;
  }

  /// Made when the slot first serves as a scroll area.
  ScrollView& Scroll() {
    if (!scroll) {
      scroll = &ui::Node(Object(), "Scroll").Add<ScrollView>();
      content = std::make_unique<Immediate>();
      // With its canvas already set, the nested instance puts its slots inside the scrolled
      // content instead of making an overlay canvas of its own.
      content->_canvas = scroll->Content();
    }
    return *scroll;
  }

  Image& image = Object().Add<Image>();
  Text& text = Object().Add<Text>();
  zv::Button& button = Object().Add<zv::Button>();
  InputField* field = nullptr;
  ScrollView* scroll = nullptr;
  std::unique_ptr<Immediate> content;
  Bounds2D box;
  // Set between passes and cleared by Settle, so a click can be reported in one pass at most. The
  // typed box below is cleared by TextField instead.
  std::optional<Bounds2D> clickedBox;
  std::optional<Bounds2D> pressedBox;
  std::optional<Bounds2D> typedBox;
  double repeatsAt = 0;
  bool isFreshPress = false;
  bool isButton = false;
  bool usesField = false;
  bool usesScroll = false;
};

Event<Immediate&>& Immediate::Pass() { return immediate->_pass; }

void Immediate::Box(const Bounds2D& box, Color color, float radius) {
  NextSlot(box).image.SetColor(color).SetRadius(radius);
}

// The image stays transparent, as NextSlot left it, yet takes the touches.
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

bool Immediate::RepeatButton(const Bounds2D& box, std::string text, float textSize, Color color) {
  Button(box, std::move(text), textSize, color);
  // Button has just taken this slot through NextSlot, which leaves it at _used - 1.
  Slot& slot = *_slots[_used - 1];
  // As with a click, a press counts for the box on which it began, so a held finger does not act
  // on another button that moves into the slot.
  if (!slot.button.IsPressed() || slot.pressedBox != box) return false;
  // The first pass after the press acts at once. For a press at 10.0 s, repeats then fall due at
  // 10.4, 10.48 and 10.56.
  if (std::exchange(slot.isFreshPress, false)) return true;
  if (Time::UnscaledNow() < slot.repeatsAt) return false;
  // Counted from the due time and not from now, so that late frames do not slow the rate: due at
  // 10.4 but seen at 10.43, the next is still due at 10.48.
  slot.repeatsAt += kRepeatInterval;
  return true;
}

bool Immediate::TextField(const Bounds2D& box, std::string& text, const TextStyle& style) {
  Slot& slot = NextSlot(box);
  slot.image.SetColor(kFieldColor).SetRadius(kFieldRadius);
  InputField& field = slot.Field();
  slot.usesField = true;
  auto& view = *field.Object().Get<Text>();
  if (view.Style() != style) view.SetStyle(style);
  const bool isTyped = slot.typedBox == box;
  slot.typedBox.reset();
  // Typing is handed to the caller before the caller's text is pushed into the field below. The
  // other way round, the old text would overwrite what was just typed.
  if (isTyped && field.GetText() != text) {
    text = field.GetText();
    return true;
  }
  // SetText moves the caret to the end, so it is left out while both texts agree.
  if (field.GetText() != text) field.SetText(text);
  return false;
}

void Immediate::ScrollArea(const Bounds2D& box, float contentHeight,
                           const std::function<void(Immediate& content, const Bounds2D& visible)>& content,
                           float scrollbarWidth) {
  Slot& slot = NextSlot(box);
  ScrollView& view = slot.Scroll();
  slot.usesScroll = true;
  view.Content().Get<Rect>()->SetHeight(contentHeight);
  // Content is measured upwards from its bottom, while the offset counts down from its top. With
  // content 1000 high, a box 400 high and an offset of 150, the top is 850 and the visible part
  // runs from 450 to 850.
  const float top = contentHeight - view.Offset();
  const Bounds2D visible{{0, top - box.Size().y}, {box.Size().x, top}};
  Immediate& inner = *slot.content;
  // The nested instance is never run by Run, so its counter is rewound here and its slots are
  // settled right after the callback.
  inner._used = 0;
  content(inner, visible);
  inner.Settle();
  if (scrollbarWidth <= 0 || contentHeight <= box.Size().y) return;

  const Bounds2D track{{box.max.x - scrollbarWidth, box.min.y}, box.max};
  // Track and thumb take slots of their own after the area's, and therefore lie on top of it. The
  // view stays valid meanwhile, because _slots holds pointers and may grow without moving the
  // slots.
  Box(track, kScrollbarTrack, scrollbarWidth / 2);
  // The thumb is to the track as the view is to the content; a spring past an end shows at the end.
  const float height = track.Size().y;
  // For a track of 400 and content of 1000 the thumb is 160 high. Very long content would shrink
  // it to a sliver, so it is at least as high as the bar is wide. At a quarter of the largest
  // offset, its top lies (400 - 160) * 0.25 = 60 below the track's top.
  const float thumbHeight = std::max(height * height / contentHeight, scrollbarWidth);
  const float shown = view.MaxOffset() > 0 ? std::clamp(view.Offset() / view.MaxOffset(), 0.0f, 1.0f) : 0;
  const float thumbTop = track.max.y - (height - thumbHeight) * shown;
  Box({{track.min.x, thumbTop - thumbHeight}, {track.max.x, thumbTop}}, kScrollbarThumb, scrollbarWidth / 2);
}

void Immediate::Run() {
  Immediate* self = immediate.IfMade();
  if (!self) return;
  // The slots live under the canvas, so once it is gone their pointers must be dropped before a
  // call reuses them.
  if (!self->_canvas) self->_slots.clear();
  self->_used = 0;
  Guarded([self] { self->_pass.Raise(*self); });
  self->Settle();
}

// Must come after the calls of a pass: _used then tells which slots were taken, and the clicks and
// fresh presses have been read.
void Immediate::Settle() {
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = *_slots[i];
    slot.Object().SetActive(i < _used);
    slot.button.SetEnabled(slot.isButton);
    slot.clickedBox.reset();
    slot.isFreshPress = false;
    // Switched only when the use changes: switching off ends a press, a drag or the typing.
    if (slot.field) slot.field->Object().SetActive(slot.usesField);
    if (slot.scroll) slot.scroll->Object().SetActive(slot.usesScroll);
  }
}

Immediate::Slot& Immediate::NextSlot(const Bounds2D& box) {
  // The highest sorting value puts this canvas above the others.
  if (!_canvas) _canvas = ui::CanvasNode(Scene::Root(), "Immediate", std::numeric_limits<int>::max());
  if (_used == _slots.size()) _slots.push_back(&ui::Node(*_canvas, fmt::format("Item{}", _used)).Add<Slot>());
  Slot& slot = *_slots[_used++];
  // The rectangle is placed anew only when the box differs from the one this slot had before.
  if (std::exchange(slot.box, box) != box) slot.image.GetRect().SetPlace(Place::BottomLeft(box.Center(), box.Size()));
  // Whatever the previous use switched on is undone here, so a method need not know what the slot
  // was before.
  slot.image.SetColor(kTransparent).SetBlocksTouches(false);
  slot.text.SetEnabled(false);
  slot.usesField = slot.usesScroll = false;
  slot.isButton = false;
  return slot;
}

}  // namespace zv
