/*
 * Runs a round from Init to the score: the watch is reset, starts after a delay, and is stopped by
 * a tap or by its limit. Both endings clear _tapEnabled and go through CheckResult, so a later tap
 * does nothing until EnableTap is called again.
 */
#include "game/minigames/tap_on_time/TapOnTime_Screen.h"

#include "engine/core/TextFormat.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"
#include "game/minigames/tap_on_time/Stopwatch.h"

namespace zv::tap_on_time {
namespace {

constexpr float kStartDelay = 1;
constexpr float kShutTimeWithJoker = 6;

}  // namespace

TapOnTime_Screen::TapOnTime_Screen(GameAdapter& game, TapOnTime_Timer& timer, Text& infoText, ParticleSystem& particle,
                                   Animator& jokerAnimator, float targetTime)
    : _game(game),
      _timer(timer),
      _infoText(infoText),
      _particle(particle),
      _jokerAnimator(jokerAnimator),
      _targetTime(targetTime) {
  _timer.TimeIsOver.Add(this, &TapOnTime_Screen::TimeIsOver);
  _infoText.SetText(FormatText("TAP ON {0}!", TapOnTime_Timer::FloatToClock(_targetTime / 100)));
}

void TapOnTime_Screen::Init() {
  _timer.ResetTimer();
  // The reset comes before the delay, so the watch reads 00:00 while the player waits.
  Tween::DelayedCall(Object(), kStartDelay, [this] { StartTimer(); });
}

void TapOnTime_Screen::StartTimer() {
  _particle.Play();
  _infoText.Object().SetActive(true);
  kit::Pulse(_infoText.Object());
  _timer.StartTimer();
}

void TapOnTime_Screen::TapHappened() {
  // Reads and clears the flag in one step, so a second tap can't finish the round again.
  if (!std::exchange(_tapEnabled, false)) return;
  SoundManager::PlayOneShot(SoundTypes::TapOnTime_Tap);
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  _timer.StopAndShow(false);
  CheckResult(_timer.CurrentTime());
}

void TapOnTime_Screen::TimeIsOver() {
  _tapEnabled = false;
  VibrationManager::Vibrate(HapticKind::Failure);
  // Stopping the timer also ends its TimeIsOver events, which would otherwise come again in the
  // next frame and finish the round twice.
  _timer.StopAndShow(true);
  CheckResult(_timer.CurrentTime());
}

void TapOnTime_Screen::CheckResult(float time) {
  _particle.Stop();
  _infoText.Object().SetActive(false);
  // Whole hundredths of error, given in milliseconds: a stop at 5.237 s is 23.7 hundredths off,
  // cut to 23, and scores 230.
  _game.Finish(10 * std::trunc(std::abs(time * 100 - _targetTime)));
}

void TapOnTime_Screen::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return;
  const float now = _timer.CurrentTime();
  // In a match the key stays after the shutter has closed, when there is nothing left to slow down.
  const bool isShut = now >= Stopwatch::kShutTime;
  // Stretches what is left of the closing over a longer time, so that the shutter shuts when the
  // watch reads 6 s instead of kShutTime. A click at 0 s gives a speed of kShutTime / 6.
  _jokerAnimator.SetFloat("TimerSpeed", isShut ? 0 : (Stopwatch::kShutTime - now) / (kShutTimeWithJoker - now));
  if (isShut) _jokerAnimator.SetTrigger("Wake");
}

}  // namespace zv::tap_on_time
