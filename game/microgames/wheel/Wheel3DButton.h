#pragma once

#include "engine/scene/GameObject.h"

namespace zv {
class Animator;
}

namespace zv::wheel {

/// The solid look of a button of the wheel. The touches go to an unseen Button that lies over it.
class Wheel3DButton : public Component {
 public:
  /// `cap` is the part that sinks. The button starts hidden.
  explicit Wheel3DButton(GameObject& cap);

  void Initialize();
  void Deactivate();
  /// Follows the finger, while it is on offer.
  void SetHeld(bool isHeld);
  /// Goes down and stays there.
  void ButtonClicked();

 private:
  void Sink(float depth);

  GameObject& _cap;
  Animator& _animator;
  bool _enabled = false;
};

}  // namespace zv::wheel
