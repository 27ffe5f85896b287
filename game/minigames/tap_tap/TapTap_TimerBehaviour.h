#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Countdown.h"

namespace zv::tap_tap {

/// The countdown of a try: its seconds, rounded up, and a ring that empties.
class TapTap_TimerBehaviour : public Component {
 public:
  Event<> TimeIsOver;

  TapTap_TimerBehaviour(kit::Countdown& countdown, Text& timerText, GameObject& timerContainer, Image& timerImage);

  /// A full ring, waiting.
  void InitTimer(float gameDuration);
  /// Shows the timer and starts the countdown.
  void StartMainTimer();
  void Hide() { _timerContainer.SetActive(false); }
  float CurrentTime() const { return _countdown.Remaining(); }

 private:
  void OnUpdate() override;
  void Show();
  void TimeEnded();

  kit::Countdown& _countdown;
  Text& _timerText;
  GameObject& _timerContainer;
  Image& _timerImage;
  float _duration = 0;
  int _shownSeconds = -1;
};

}  // namespace zv::tap_tap
