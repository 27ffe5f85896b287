#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/minigames/tap_on_time/TapOnTime_Timer.h"

namespace zv::tap_on_time {

/// The rules: one tap, or the time limit, stops the stopwatch, and the score is its distance from the target in
/// milliseconds.
class TapOnTime_Screen : public Component {
 public:
  /// `targetTime` is in hundredths of a second. `jokerAnimator` moves the shutter.
  TapOnTime_Screen(GameAdapter& game, TapOnTime_Timer& timer, Text& infoText, ParticleSystem& particle,
                   Animator& jokerAnimator, float targetTime);

  /// Begins the run, or a round of a match: the stopwatch starts a moment later.
  void Init();
  /// Taps count from now on.
  void EnableTap() { _tapEnabled = true; }
  void TapHappened();
  /// In play, keeps the shutter open past the target. There is no continue.
  void JokerClicked(bool isEndOfGame);

 private:
  void StartTimer();
  void TimeIsOver();
  void CheckResult(float time);

  GameAdapter& _game;
  TapOnTime_Timer& _timer;
  Text& _infoText;
  ParticleSystem& _particle;
  Animator& _jokerAnimator;
  float _targetTime;
  bool _tapEnabled = false;
};

}  // namespace zv::tap_on_time
