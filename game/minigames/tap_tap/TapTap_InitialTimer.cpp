/*
 * Counts down by letting _currentTime fall past one whole number after another, then swaps the
 * number for the last word and raises Go.
 */
#include "game/minigames/tap_tap/TapTap_InitialTimer.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"

namespace zv::tap_tap {
namespace {

constexpr int kFirstNumber = 2;

}  // namespace

void TapTap_InitialTimer::StartTimer() {
  _targetTime = kFirstNumber;
  ShowTime();
  // One above the first number, so that it stays for a full second: 2 shows while the time falls
  // from 3 to 2, and 1 from 2 to 1.
  _currentTime = kFirstNumber + 1;
  _go.SetActive(false);
  _timeRunning = true;
}

void TapTap_InitialTimer::OnUpdate() {
  if (!_timeRunning) return;
  _currentTime -= Time::Delta();
  if (_currentTime > static_cast<float>(_targetTime)) return;
  // Compares the value before the decrement: 2 becomes 1 and is shown, 1 becomes 0 and falls
  // through to the end.
  if (_targetTime-- > 1) return ShowTime();
  _timeRunning = false;
  _exposeAnimator.SetTrigger("Go");
  _text.Object().SetActive(false);
  _go.SetActive(true);
  Go.Raise();
}

void TapTap_InitialTimer::ShowTime() {
  _text.Object().SetActive(true);
  _text.SetText(FormatText("{0}", _targetTime));
  _exposeAnimator.SetTrigger("Expose");
}

}  // namespace zv::tap_tap
