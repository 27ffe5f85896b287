/*
 * Brings the robot in and passes each peck of its looping clip on to the rules as a tap.
 */
#include "game/minigames/tap_tap/TapTap_JokerScript.h"

#include "game/minigames/tap_tap/TapTap_Gameplay.h"

namespace zv::tap_tap {
namespace {

constexpr float kGrowTime = 0.5f;

}  // namespace

void TapTap_JokerScript::Init(TapTap_Gameplay& gameplay) {
  if (std::exchange(_started, true)) return;
  _gameplay = &gameplay;
  Object().SetActive(true);
  Tween::Scale(Object(), 1, kGrowTime).SetEase(Ease::OutBack);
  // Waits until the robot is fully grown, so the first half second brings no taps.
  Tween::DelayedCall(Object(), kGrowTime, [this] { _animator.SetTrigger("Start"); });
}

void TapTap_JokerScript::Clicked() { _gameplay->AddTap(); }

}  // namespace zv::tap_tap
