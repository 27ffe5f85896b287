#pragma once

#include "engine/animation/Animator.h"

namespace zv::tap_tap {

class TapTap_Gameplay;

/// The automatic tapper: once started it grows in and taps along, by the events of its animation, until the time is
/// over.
class TapTap_JokerScript : public Component {
 public:
  /// The animator's "Start" begins its tapping, which calls Clicked.
  explicit TapTap_JokerScript(Animator& animator) : _animator(animator) {}

  /// Starts it, once.
  void Init(TapTap_Gameplay& gameplay);
  /// One tap of the tapper.
  void Clicked();

 private:
  Animator& _animator;
  TapTap_Gameplay* _gameplay = nullptr;
  bool _started = false;
};

}  // namespace zv::tap_tap
