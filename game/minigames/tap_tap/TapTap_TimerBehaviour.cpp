/*
 * Shows a kit::Countdown as a number and a ring, and passes its end on as TimeIsOver. InitTimer
 * has to come before StartMainTimer, which starts the countdown with the duration stored there.
 */
#include "game/minigames/tap_tap/TapTap_TimerBehaviour.h"

#include "engine/core/TextFormat.h"
#include "game/kit/Motion.h"

namespace zv::tap_tap {

TapTap_TimerBehaviour::TapTap_TimerBehaviour(kit::Countdown& countdown, Text& timerText, GameObject& timerContainer,
                                             Image& timerImage)
    : _countdown(countdown), _timerText(timerText), _timerContainer(timerContainer), _timerImage(timerImage) {
  _countdown.Ended.Add(this, &TapTap_TimerBehaviour::TimeEnded);
}

void TapTap_TimerBehaviour::InitTimer(float gameDuration) {
  _duration = gameDuration;
  _countdown.Reset(gameDuration);
  _timerImage.SetFillAmount(1);
}

void TapTap_TimerBehaviour::StartMainTimer() {
  // Started before Show, which reads the time left from the countdown.
  _countdown.Start(_duration);
  Show();
  kit::PopIn(_timerContainer);
}

void TapTap_TimerBehaviour::OnUpdate() {
  if (_countdown.IsRunning()) Show();
}

void TapTap_TimerBehaviour::Show() {
  // 4.3 seconds left reads 5, and 0.2 reads 1.
  const int seconds = static_cast<int>(_countdown.Remaining()) + 1;
  _timerImage.SetFillAmount(_countdown.Fraction());
  // Goes on only when the number changes, so the text is set, and the last three numbers pulse,
  // once a second and not in every frame.
  if (std::exchange(_shownSeconds, seconds) == seconds) return;
  _timerText.SetText(FormatText("{0}", seconds));
  if (seconds <= 3) kit::Pulse(_timerText.Object(), 1.25f);
}

void TapTap_TimerBehaviour::TimeEnded() {
  _timerImage.SetFillAmount(0);
  TimeIsOver.Raise();
  // Show never gives less than 1, so the zero is written here, and the first Show of the next try
  // is sure to find a different number and set the text.
  _shownSeconds = 0;
  _timerText.SetText("0");
}

}  // namespace zv::tap_tap
