#pragma once

#include "engine/ui/style/Key.h"

namespace zv {

/// A key that shows a setting three ways at once: by its icon, by a word and by a sliding knob.
class SettingSwitch : public Component {
 public:
  static constexpr Vec2 kSize{620, 140};

  struct Look {
    std::string label;  ///< The key is named after it: "Sound" gives "SoundButton".
    std::string onIcon;
    std::string offIcon;
  };

  static SettingSwitch& AddTo(GameObject& tray, Look look);

  SettingSwitch(Key& key, Look look);

  Event<>& Clicked() { return _key.Clicked; }
  void Show(bool isOn, float seconds);

 private:
  Key& _key;
  Look _look;
  Icon& _icon;
  Image& _track;
  Text& _word;
  Image& _knob;
};

}  // namespace zv
