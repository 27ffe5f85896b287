#pragma once

#include "engine/ui/Text.h"
#include "game/minigames/color_master/ColorMaster_Color.h"

namespace zv::color_master {

/// One card: the name of a colour, written in an ink that is picked apart from it. Closed, it turns over and goes.
class ColorMaster_Question : public Component {
 public:
  /// Adds an open card, with no word yet.
  static ColorMaster_Question& AddTo(GameObject& lane, Vec2 at);

  ColorMaster_Question(Text& text, GameObject& face, GameObject& back) : _text(text), _face(face), _back(back) {}

  /// Picks a word and an ink, each of the four colours at even odds; returns the ink, which is the answer.
  COLOR Randomize();
  /// Turns over and shrinks away, once; then it is destroyed.
  void Close();

  COLOR Word() const { return _word; }
  COLOR Ink() const { return _ink; }
  bool IsClosed() const { return _isClosed; }

 private:
  Text& _text;
  GameObject& _face;
  GameObject& _back;
  COLOR _word = COLOR::Red;
  COLOR _ink = COLOR::Red;
  bool _isClosed = false;
};

}  // namespace zv::color_master
