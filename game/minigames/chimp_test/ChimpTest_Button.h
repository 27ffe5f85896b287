#pragma once

#include "engine/ui/style/Key.h"

namespace zv::chimp_test {

class ChimpTest_Controller;

/// One place of the grid: hidden until a wave puts a number on it, which it shows for a while and then keeps secret.
class ChimpTest_Button : public Component {
 public:
  /// Adds a hidden place to the grid.
  static ChimpTest_Button& AddTo(GameObject& grid, const Place& place, float waitTime);

  ChimpTest_Button(Key& button, float waitTime) : _button(button), _waitTime(waitTime) {}

  void SetController(ChimpTest_Controller& controller) { _controller = &controller; }
  /// Grows in with number `order` + 1, shows it for the wait time and then hides it and takes taps.
  void Activate(int order);
  /// The same, but taking taps at once and showing the number for good.
  void FirstActivation(int order);
  /// Shows the number again for the wait time, taking no taps meanwhile.
  void ActivateAgain();
  /// Shows the number, and takes no more taps: the wave was lost.
  void ShowTruth();
  /// Shrinks away: it was tapped in its turn.
  void Hide();
  /// Turns red and shakes: it was tapped out of turn.
  void Warn();
  /// Takes back the look of Warn.
  void ResetAnimation();

  int Order() const { return order; }
  bool IsInteractable() const { return _button.IsInteractable(); }

 private:
  void Show(int number, bool hidesNumber);
  void ShowNumber(bool hidesNumber);
  void Clicked();

  Key& _button;
  float _waitTime;  ///< Seconds that a number stays on show.
  ChimpTest_Controller* _controller = nullptr;
  int order = 0;  ///< The number it carries, from 1.
};

}  // namespace zv::chimp_test
