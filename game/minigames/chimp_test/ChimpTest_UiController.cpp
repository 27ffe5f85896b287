#include "game/minigames/chimp_test/ChimpTest_UiController.h"

#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"

namespace zv::chimp_test {
namespace {

constexpr float kConfettiTime = 1;

}  // namespace

void ChimpTest_UiController::UpdateScore(int score) {
  GameObject& confetti = _confetti.Object();
  confetti.SetActive(true);
  _confetti.Play();
  VibrationManager::Vibrate(HapticKind::Success);
  _game.UpdateScore(static_cast<float>(score));
  kit::Pulse(_chimp, 1.1f, 0.2f);
  // A wave finished within the second of the last one lets that second run out.
  if (!Tween::IsTweening(confetti)) {
    Tween::DelayedCall(confetti, kConfettiTime, [&confetti] { confetti.SetActive(false); });
  }
}

void ChimpTest_UiController::ShowMistake() { kit::Shake(_chimp, 30); }

}  // namespace zv::chimp_test
