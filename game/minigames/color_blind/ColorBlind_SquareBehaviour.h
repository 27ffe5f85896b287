#pragma once

#include "engine/ui/style/Key.h"

namespace zv::color_blind {

/// One square of the grid: a key of one colour that reports its index when pressed.
class ColorBlind_SquareBehaviour : public Component {
 public:
  Event<int /*index*/> ColorSelected;

  /// Adds a square under the grid, turned edge-on, to be turned into view.
  static ColorBlind_SquareBehaviour& AddTo(GameObject& grid, float side, int index);

  ColorBlind_SquareBehaviour(Key& key, int index) : _key(key), _buttonIndex(index) {}

  int Index() const { return _buttonIndex; }
  Color GetColor() const { return _color; }
  void UpdateColor(Color color);
  /// Makes it `side` units across, as a grid with more squares needs.
  void Resize(float side);
  /// Sparks of its colour: the answer was right.
  void Pop();
  /// A shake: the answer was wrong.
  void ShowMistake() const;

 private:
  Key& _key;
  int _buttonIndex;
  Color _color = kWhite;
};

}  // namespace zv::color_blind
