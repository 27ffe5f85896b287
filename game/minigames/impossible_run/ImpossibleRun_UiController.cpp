/*
 * Puts the race's state on the screen: Reset shows the display with its messages hidden, Show
 * refreshes the bars and the distance, and ShowEnd adds a message that stays until the next Reset.
 */
#include "game/minigames/impossible_run/ImpossibleRun_UiController.h"

#include <fmt/format.h>

#include "game/kit/Motion.h"

namespace zv::impossible_run {

void ImpossibleRun_UiController::Reset(float stamina, float speed) {
  Object().SetActive(true);
  for (GameObject* message : {&_parts.staminaFinished, &_parts.tooSlow, &_parts.tooFast, &_parts.handredYard}) {
    message->SetActive(false);
  }
  Show(stamina, speed, 0);
}

void ImpossibleRun_UiController::Show(float stamina, float speed, float distance) {
  _parts.staminaBar.SetFillAmount(stamina);
  _parts.speedBar.SetFillAmount(speed);
  // Set again on each call below 0.3, so the wobble repeats while the speed stays low.
  if (speed < kShakeBelow) _parts.speedShake.SetTrigger("Shake");
  _parts.distance.SetText(fmt::format("{:.1f}ft", distance));
}

void ImpossibleRun_UiController::ShowEnd(RaceEnd end) {
  // In the order of RaceEnd, whose value is the index: TooFast is 2 and picks the third.
  GameObject* const messages[] = {&_parts.staminaFinished, &_parts.tooSlow, &_parts.tooFast, &_parts.handredYard};
  GameObject& message = *messages[static_cast<int>(end)];
  message.SetActive(true);
  kit::PopIn(message);
}

void ImpossibleRun_UiController::ShowTutorialStep(int step) {
  _parts.tutorialTap.SetActive(step == 0);
  _parts.tutorialBars.SetActive(step == 1);
}

}  // namespace zv::impossible_run
