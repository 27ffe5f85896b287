/*
 * Builds a wide key with an icon, a label and a track with a knob, and repaints them for a given
 * state. It keeps no state itself: the owner listens to Clicked and calls Show with the value to
 * display.
 */
#include "game/screens/panel/SettingSwitch.h"

#include "engine/animation/Tween.h"
#include "game/kit/Widgets.h"

namespace zv {
namespace {

constexpr Vec2 kTrackSize{176, 80};
constexpr float kKnobSize = 60;
// (176 - 80) / 2 = 48 either way. The knob's edge then stops 10 short of the track's end, the same
// gap as above and below it.
constexpr float kKnobTravel = (kTrackSize.x - kTrackSize.y) / 2;
constexpr float kWordOffset = 32;

}  // namespace

SettingSwitch& SettingSwitch::AddTo(GameObject& tray, Look look) {
  Key& key = ui::AddKey(tray, look.label + "Button", Place::Center(kSize)).SetRadius(36);
  kit::Label(key.Face(), "Label", Place::Fill({125, 0, 210, 0}), look.label).SetAlign(Align::Left);
  return key.Object().Add<SettingSwitch>(key, std::move(look));
}

// The members are built in the order of their declaration: the icon reads _look, and the word and
// the knob are children of _track, so both must come first.
SettingSwitch::SettingSwitch(Key& key, Look look)
    : _key(key),
      _look(std::move(look)),
      _icon(kit::Symbol(key.Face(), "Icon", Place::Left({68, 0}, Vec2(68)), _look.onIcon)),
      _track(kit::Card(key.Face(), "Track", Place::Right({-114, 0}, kTrackSize)).SetCircle()),
      _word(kit::Label(_track.Object(), "State", Place::Center({90, 60}), "", 36)),
      _knob(kit::Card(_track.Object(), "Knob", Place::Center(Vec2(kKnobSize))).SetCircle()) {}

void SettingSwitch::Show(bool isOn, float seconds) {
  const float side = isOn ? 1 : -1;
  _icon.SetName(isOn ? _look.onIcon : _look.offIcon).SetColor(isOn ? kChalk : kMuted);
  _track.SetColor(isOn ? kMint : kInk);
  // The word takes the side that the knob leaves free: when on, the knob goes to +48 and the word
  // to -32.
  _word.SetText(isOn ? "On" : "Off").SetColor(isOn ? kInk : kMuted).Object().SetLocalX(-side * kWordOffset);
  _knob.SetColor(isOn ? kInk : kMuted);
  Tween::Cancel(_knob.Object());
  Tween::MoveLocalX(_knob.Object(), side * kKnobTravel, seconds).SetEase(Ease::OutCubic).Unscaled();
}

}  // namespace zv
