/*
 * Lights the lamps by a chain of delayed calls, in which each CountDown schedules the next until
 * the last one hands over to the controller's StartGame.
 */
#include "game/minigames/green_light_reflex/GreenLightReflex_Timer.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_Controller.h"

namespace zv::green_light_reflex {
namespace {

constexpr int kSteps = 2;
constexpr float kStepTime = 1;

}  // namespace

void GreenLightReflex_Timer::Init(GreenLightReflex_Controller& controller) {
  // Kept for the end of the chain, where CountDown uses it without a check, so a countdown has to
  // start through here.
  _controller = &controller;
  _time = kSteps;
  _timerAnimator.SetTrigger("Scale");
  ScheduleNextStep();
  DeactivateLamps();
}

void GreenLightReflex_Timer::StopCounter() { Tween::Cancel(Object()); }

void GreenLightReflex_Timer::DeactivateLamps() {
  ActivateFirstLamp(false);
  ActivateSecondLamp(false);
}

void GreenLightReflex_Timer::CountDown() {
  // Switches on the value before the decrement: 2 lights the first stage, 1 the second, and 0
  // starts the random wait. A change to kSteps needs matching cases.
  switch (_time--) {
    case 2:
      ActivateFirstLamp(true);
      break;
    case 1:
      ActivateSecondLamp(true);
      break;
    default:
      return _controller->StartGame();
  }
  _timerAnimator.SetTrigger("Scale");
  ScheduleNextStep();
}

void GreenLightReflex_Timer::ScheduleNextStep() {
  Tween::DelayedCall(Object(), kStepTime, [this] { CountDown(); });
}

void GreenLightReflex_Timer::Activate(const std::vector<GameObject*>& lamps, bool active) {
  for (GameObject* lamp : lamps) lamp->SetActive(active);
  // Outside the loop, so a stage beeps once however many lamps it has, and switching off is
  // silent.
  if (active) SoundManager::PlayOneShot(SoundTypes::GreenLight_Beep);
}

}  // namespace zv::green_light_reflex
