#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace zv::target_hitter {

class TargetHitter_Controller;

/// One target. It grows from nothing and is missed once it has fully grown; a press before that is a hit. It may carry
/// a joker marker, a star that stays where it appeared and stands for the target.
class TargetHitter_Target : public Component {
 public:
  static constexpr float kSize = 230;
  static constexpr float kGrowTime = 3;
  static constexpr float kCloseTime = 0.3f;
  static constexpr float kJokerScale = 0.75f;

  /// Adds a target at `at` in `parent`, at full size and still.
  static TargetHitter_Target& AddTo(GameObject& parent, Vec2 at, TargetHitter_Controller& controller);

  TargetHitter_Target(TargetHitter_Controller& controller, Button& button, Button& joker, Animator& jokerAnimator)
      : _controller(controller), _button(button), _joker(joker), _jokerAnimator(jokerAnimator) {}

  /// Starts the growth, and shows the joker marker on one target in five while the help is on.
  void Init();
  void OnClick();
  void Close();
  Button& GetButton() const { return _button; }
  /// The joker marker is showing.
  bool HasJoker() const { return _joker->Object().IsActive(); }
  Button& Joker() const { return *_joker; }

 private:
  void Miss();
  void ShowJoker();
  void Acivate();
  void OnDestroy() override;

  TargetHitter_Controller& _controller;
  Button& _button;
  Ref<Button> _joker;  ///< Out of the target, it may be destroyed first as the scene closes.
  Animator& _jokerAnimator;
};

}  // namespace zv::target_hitter
