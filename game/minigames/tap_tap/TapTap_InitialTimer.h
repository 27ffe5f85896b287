#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace zv::tap_tap {

/// A countdown to a start: 2 and 1 for a second each, then "GO!". The game starts on its first tap and leaves it
/// waiting; it is there for a start that wants one.
class TapTap_InitialTimer : public Component {
 public:
  /// Raised as "GO!" shows.
  Event<> Go;

  /// The animator pops each number on the trigger "Expose" and the last word on "Go".
  TapTap_InitialTimer(Animator& exposeAnimator, Text& text, GameObject& go)
      : _exposeAnimator(exposeAnimator), _text(text), _go(go) {}

  void StartTimer();

 private:
  void OnUpdate() override;
  void ShowTime();

  Animator& _exposeAnimator;
  Text& _text;
  GameObject& _go;
  float _currentTime = 0;
  int _targetTime = 0;
  bool _timeRunning = false;
};

}  // namespace zv::tap_tap
