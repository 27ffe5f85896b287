/*
 * Builds a button from a lip and a face image, and moves the face as PressedChanged reports
 * presses. The label and icon are created when first set, in one Row on the face, so they sink
 * with it. FitLabel then gives the label the width that the icon and margins leave.
 */
#include "engine/ui/style/Key.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Layouts.h"

namespace zv {
namespace {

constexpr float kSinkDepth = 10;
constexpr float kRiseTime = 0.1f;
constexpr float kCaptionGap = 22;
constexpr float kCaptionMargin = 36;

}  // namespace

Key::Key(Color color)
    : _lip(ui::Node(Object(), "Lip", Place::Fill({0, 0, 0, kLip})).Add<Image>().SetCircle()),
      _face(ui::Node(Object(), "Face", Place::Fill({0, kLip, 0, 0})).Add<Image>().SetCircle()) {
  SetColor(color);
  PressedChanged.Add(this, &Key::Sink);
}

Key& Key::SetColor(Color color) {
  _face.SetColor(color);
  _lip.SetColor(color.Darker(0.36f));
  if (_label) _label->SetColor(InkOn(color));
  if (_icon) _icon->SetColor(InkOn(color));
  return *this;
}

Key& Key::SetRadius(float radius) {
  _face.SetRadius(radius);
  _lip.SetRadius(radius);
  return *this;
}

Key& Key::SetLabel(std::string text, float size) {
  if (!_label)
    _label = &ui::Node(Caption(), "Label", Place::Center({0, 0})).Add<Text>("", size, InkOn(_face.GetColor()));
  _label->SetText(std::move(text)).SetSize(size).SetWrap(false);
  FitLabel();
  return *this;
}

Key& Key::SetIcon(std::string name, float size) {
  if (!_icon) _icon = &ui::Node(Caption(), "Icon", Place::Center({0, 0})).Add<Icon>(name, InkOn(_face.GetColor()));
  _icon->SetName(std::move(name)).GetRect().SetSize(Vec2(size));
  FitLabel();
  return *this;
}

void Key::OnDisable() {
  Button::OnDisable();
  Tween::Cancel(Face());
  // The face's resting height: its bottom margin of kLip raises its centre by half of that.
  // Cancelling the tween first keeps it from moving the face again.
  Face().SetLocalY(kLip / 2);
}

// Down at once, so that the press shows in the frame that receives it.
void Key::Sink(bool isDown) {
  Tween::Cancel(Face());
  if (isDown) {
    // From 6 down to -4, which leaves 2 of the lip showing below the face.
    Face().SetLocalY(kLip / 2 - kSinkDepth);
  } else {
    Tween::MoveLocalY(Face(), kLip / 2, kRiseTime).SetEase(Ease::OutQuad).Unscaled();
  }
}

GameObject& Key::Caption() {
  if (!_caption) {
    _caption = &ui::Node(Face(), "Caption");
    _caption->Add<Row>(kCaptionGap);
  }
  return *_caption;
}

// Runs when the key is resized or its label or icon is set; text changed through Label() does not
// come here. On a key 520 wide with an icon of 72, the label gets at most 520 - 72 - 94 = 354.
void Key::FitLabel() {
  if (!_label) return;
  const float iconRoom = _icon ? _icon->GetRect().Width() + kCaptionGap : 0;
  const float room = std::max(GetRect().Width() - 2 * kCaptionMargin - iconRoom, 0.0f);
  _label->GetRect().SetSize({std::min(_label->PreferredSize().x + 1, room), _label->Size() * 1.4f});
}

Key& ui::AddKey(GameObject& parent, std::string name, const Place& place, Color color) {
  return Node(parent, std::move(name), place).Add<Key>(color);
}

}  // namespace zv
