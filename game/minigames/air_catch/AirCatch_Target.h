#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace zv::air_catch {

class AirCatch_Controller;
class AirCatch_TargetController;

/// One bomb. It falls to the bottom line, where it is missed; a press on the way, or a turret's bullet, defuses it.
class AirCatch_Target : public Component {
 public:
  static constexpr float kSize = 190;
  static constexpr float kCloseTime = 0.3f;

  /// Adds a bomb at `at` in the spawner's parent, with its fuse burning.
  static AirCatch_Target& AddTo(GameObject& parent, Vec2 at, AirCatch_TargetController& targetController,
                                AirCatch_Controller& controller);

  AirCatch_Target(AirCatch_TargetController& targetController, AirCatch_Controller& controller, Button& button,
                  Animator& animator)
      : _targetController(targetController), _controller(controller), _button(button), _animator(animator) {}

  /// Falls to `bottom` in `moveTime` seconds.
  void Init(float bottom, float moveTime);
  void OnClick();
  void Explode();
  Button& GetButton() const { return _button; }
  /// Defused or missed, and shrinking away.
  bool IsClosing() const { return !_button.IsInteractable(); }

 private:
  void Miss();
  void Close();

  AirCatch_TargetController& _targetController;
  AirCatch_Controller& _controller;
  Button& _button;
  Animator& _animator;
};

}  // namespace zv::air_catch
