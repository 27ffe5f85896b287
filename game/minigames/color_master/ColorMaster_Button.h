#pragma once

#include "engine/ui/style/Key.h"
#include "game/minigames/color_master/ColorMaster_Color.h"

namespace zv::color_master {

/// One answer key, for one colour.
class ColorMaster_Button : public Component {
 public:
  Event<COLOR> Clicked;

  /// A key of the plain set: the colour's name in chalk, for the player to match the ink to.
  static ColorMaster_Button& AddPlain(GameObject& parent, const Place& place, COLOR color);
  /// A key of the help set: the colour itself, with its name.
  static ColorMaster_Button& AddSwatch(GameObject& parent, const Place& place, COLOR color);

  ColorMaster_Button(Key& key, COLOR color);

  COLOR GetColor() const { return _color; }
  Key& GetKey() const { return _key; }
  /// Answers the key's press: pressed wrong, or the one that was right.
  void ShowVerdict(bool isRight);

 private:
  void Click() { Clicked.Raise(_color); }

  Key& _key;
  COLOR _color;
};

}  // namespace zv::color_master
