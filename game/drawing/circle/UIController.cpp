/*
 * Switches the hint, alert, dot animation and "try again" ring between the states of a round.
 */
#include "game/drawing/circle/UIController.h"

namespace zv::draw_circle {

void UIController::InitUI() {
  // Goes first, because it also hides the start screen that the next line shows.
  HideInfoText();
  _startScreen.SetActive(true);
}

void UIController::ShowNegativeResult(ResultType type) {
  // Indexed by ResultType, so the order must match the enum.
  constexpr const char* kTexts[] = {"Draw a full circle!", "Wrong way!", "Too close to the dot!"};
  _alert.Show(kTexts[static_cast<int>(type)]);
  _circleAnimator.SetTrigger("Play");
}

void UIController::ShowCircleCompleted() {
  _circleAnimator.SetTrigger("Play");
  _tryAgain.SetActive(true);
}

void UIController::HideInfoText() {
  _startScreen.SetActive(false);
  _alert.Hide();
  _circleAnimator.SetTrigger("Idle");
  _tryAgain.SetActive(false);
}

}  // namespace zv::draw_circle
