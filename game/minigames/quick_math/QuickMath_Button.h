#pragma once

#include <string>

#include "engine/ui/style/Key.h"
#include "game/minigames/quick_math/QuickMath_Range.h"

namespace zv::quick_math {

/// One answer card: a product or a sum of two whole numbers, whose value it knows.
class QuickMath_Button : public Component {
 public:
  Event<QuickMath_Button&> Selected;

  /// Adds a closed card.
  static QuickMath_Button& AddTo(GameObject& parent, std::string name, const Place& place);

  QuickMath_Button(Key& key, Text& text);

  /// A new expression from the range: a product or a sum, even odds.
  void UpdateValue(const QuickMath_Range& range);
  /// Turns face up and takes presses.
  void Open();
  /// Turns face down and takes none.
  void Close();
  /// Stays face up but takes no press: the run is over.
  void Freeze() { _key.SetInteractable(false); }
  bool IsOpen() const { return _key.IsInteractable(); }
  /// Shows the value beside the expression, as in 3 x 4 = 12.
  void ActivateJokerText();
  /// Colours the card for the answer it was: the pressed wrong one, or the right one beside it.
  void ShowVerdict(bool isRight);

  int Value() const { return _value; }
  bool IsMultiply() const { return _isMultiply; }
  const std::string& Text() const { return _text.GetText(); }

 private:
  Key& _key;
  zv::Text& _text;
  int _value = 0;
  bool _isMultiply = false;
  std::string _currentMath;
};

}  // namespace zv::quick_math
