/*
 * Swaps the prompts by hiding the earlier ones before the next is shown, and remembers the best
 * reaction for the confetti.
 */
#include "game/minigames/green_light_reflex/GreenLightReflex_UiController.h"

#include "game/kit/Motion.h"

namespace zv::green_light_reflex {
namespace {

void Hide(GameObject& prompt) {
  // Stops a pop-in still under way, so it does not go on animating a hidden prompt.
  Tween::Cancel(prompt);
  prompt.SetActive(false);
}

}  // namespace

void GreenLightReflex_UiController::Init() {
  HidePrompts();
  _ui.tooEarly.Hide();
  _ui.confetti.Clear();
}

void GreenLightReflex_UiController::ShowWait() {
  Init();
  _ui.restartUi.Close();
  kit::PopIn(_ui.wait);
}

void GreenLightReflex_UiController::ActivateTap() {
  Hide(_ui.wait);
  kit::PopIn(_ui.tap, theme::kQuick);
}

void GreenLightReflex_UiController::ShowTooEarly() {
  HidePrompts();
  _ui.tooEarly.Show("TOO EARLY!");
}

void GreenLightReflex_UiController::HidePrompts() {
  Hide(_ui.wait);
  Hide(_ui.tap);
}

void GreenLightReflex_UiController::CheckBest(float reaction) {
  // A reaction equal to the best is no improvement and throws nothing.
  if (reaction >= _bestScore) return;
  _bestScore = reaction;
  _ui.confetti.Play();
}

}  // namespace zv::green_light_reflex
