#pragma once

#include "engine/animation/Animator.h"
#include "game/drawing/circle/DrawCircle_GameConditionChecker.h"
#include "game/kit/Alert.h"

namespace zv::draw_circle {

/// What the circle game shows besides the stroke: the opening hint, the alerts and the dot's reactions.
class UIController : public Component {
 public:
  UIController(GameObject& startScreen, kit::Alert& alert, GameObject& tryAgain, Animator& circleAnimator)
      : _startScreen(startScreen), _alert(alert), _tryAgain(tryAgain), _circleAnimator(circleAnimator) {}

  void InitUI();
  void ShowNegativeResult(ResultType type);
  void ShowCircleCompleted();
  void HideInfoText();

 private:
  GameObject& _startScreen;
  kit::Alert& _alert;
  GameObject& _tryAgain;
  Animator& _circleAnimator;
};

}  // namespace zv::draw_circle
