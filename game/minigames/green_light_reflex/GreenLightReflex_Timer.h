#pragma once

#include <vector>

#include "engine/animation/Animator.h"

namespace zv::green_light_reflex {

class GreenLightReflex_Controller;

/// The lamp countdown: a second after the start the first stage of lamps lights, a second later the second, and a
/// second after that the random wait begins.
class GreenLightReflex_Timer : public Component {
 public:
  /// The animator pulses the light frame on the trigger "Scale".
  GreenLightReflex_Timer(Animator& timerAnimator, std::vector<GameObject*> firstLamps,
                         std::vector<GameObject*> secondLamps)
      : _timerAnimator(timerAnimator), _firstLamps(std::move(firstLamps)), _secondLamps(std::move(secondLamps)) {}

  /// Starts the countdown with both stages off.
  void Init(GreenLightReflex_Controller& controller);
  void ActivateFirstLamp(bool active) { Activate(_firstLamps, active); }
  void ActivateSecondLamp(bool active) { Activate(_secondLamps, active); }
  /// Cancels the steps still to come.
  void StopCounter();
  void DeactivateLamps();

 private:
  void CountDown();
  void ScheduleNextStep();
  static void Activate(const std::vector<GameObject*>& lamps, bool active);

  Animator& _timerAnimator;
  std::vector<GameObject*> _firstLamps;
  std::vector<GameObject*> _secondLamps;
  GreenLightReflex_Controller* _controller = nullptr;
  int _time = 0;  ///< Steps left.
};

}  // namespace zv::green_light_reflex
