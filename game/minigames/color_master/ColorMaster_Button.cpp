/*
 * Builds the answer keys in two styles and turns a key's press into an event that carries its
 * colour. Both styles go through Add and differ in the colours of face and label alone, so the
 * rules can treat them alike.
 */
#include "game/minigames/color_master/ColorMaster_Button.h"

#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::color_master {
namespace {

constexpr float kLabelSize = 76;

ColorMaster_Button& Add(GameObject& parent, const Place& place, COLOR color, Color face) {
  const std::string name(ToString(color));
  Key& key = ui::AddKey(parent, name + "Button", place, face).SetRadius(48);
  key.SetLabel(name, kLabelSize);
  return key.Object().Add<ColorMaster_Button>(key, color);
}

}  // namespace

ColorMaster_Button& ColorMaster_Button::AddPlain(GameObject& parent, const Place& place, COLOR color) {
  ColorMaster_Button& button = Add(parent, place, color, kChalk);
  button.GetKey().Label()->SetColor(kInk);
  return button;
}

ColorMaster_Button& ColorMaster_Button::AddSwatch(GameObject& parent, const Place& place, COLOR color) {
  ColorMaster_Button& button = Add(parent, place, color, InkOf(color));
  button.GetKey().Label()->SetColor(InkOn(InkOf(color)));
  return button;
}

ColorMaster_Button::ColorMaster_Button(Key& key, COLOR color) : _key(key), _color(color) {
  _key.Clicked.Add(this, &ColorMaster_Button::Click);
}

void ColorMaster_Button::ShowVerdict(bool isRight) {
  isRight ? kit::Pulse(Object(), 1.1f, 0.15f) : kit::Shake(Object(), 26);
  // The ripple goes under the parent at the key's place, so it does not shake along with the key.
  if (!isRight) kit::Ripple(*Object().Parent(), Object().LocalPosition(), kCoral, 160);
}

}  // namespace zv::color_master
