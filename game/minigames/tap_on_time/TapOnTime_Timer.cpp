/*
 * Counts up frame by frame while _timeRunning is set. Start, reset and update all change the time
 * through SetCurrentTime, which keeps the digits on screen in step with the number that is scored.
 */
#include "game/minigames/tap_on_time/TapOnTime_Timer.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"

namespace zv::tap_on_time {

std::string TapOnTime_Timer::FloatToClock(float time) {
  // Cuts off rather than rounds: 5.239 s gives 523, which reads "05:23".
  const int hundredths = static_cast<int>(time * 100);
  return FormatText("{0:00}:{1:00}", hundredths / 100, hundredths % 100);
}

void TapOnTime_Timer::StartTimer() {
  SetCurrentTime(0);
  _timeRunning = true;
  _timerAnimator.SetTrigger("Start");
}

void TapOnTime_Timer::StopAndShow(bool isFail) {
  _timeRunning = false;
  _timerAnimator.SetTrigger(isFail ? "FailStop" : "Stop");
}

void TapOnTime_Timer::ResetTimer() {
  _timeRunning = false;
  SetCurrentTime(0);
}

void TapOnTime_Timer::OnUpdate() {
  if (!_timeRunning) return;
  SetCurrentTime(_currentTime + Time::Delta());
  if (_currentTime > _maxTimeToTap) TimeIsOver.Raise();
}

void TapOnTime_Timer::SetCurrentTime(float time) {
  _currentTime = time;
  const std::string clock = FloatToClock(time);
  // The colon takes a text of its own. substr throws once i is past the end of the clock, so the
  // list has to fit its five characters.
  for (size_t i = 0; i < _timerText.size(); ++i) _timerText[i]->SetText(clock.substr(i, 1));
}

}  // namespace zv::tap_on_time
