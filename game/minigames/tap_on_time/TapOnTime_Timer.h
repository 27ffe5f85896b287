#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace zv::tap_on_time {

/// The stopwatch: it counts up in seconds and hundredths.
class TapOnTime_Timer : public Component {
 public:
  /// Raised in every frame that it runs past its limit.
  Event<> TimeIsOver;

  /// `timerText` has one text for each character of the clock. The animator gets "Start", "Stop" and "FailStop".
  TapOnTime_Timer(std::vector<Text*> timerText, Animator& timerAnimator, float maxTimeToTap)
      : _timerText(std::move(timerText)), _timerAnimator(timerAnimator), _maxTimeToTap(maxTimeToTap) {}

  /// 5.5 reads "05:50".
  static std::string FloatToClock(float time);

  float CurrentTime() const { return _currentTime; }
  void StartTimer();
  void StopAndShow(bool isFail);
  /// Stops at 00:00.
  void ResetTimer();

 private:
  void OnUpdate() override;
  void SetCurrentTime(float time);

  std::vector<Text*> _timerText;
  Animator& _timerAnimator;
  float _maxTimeToTap;
  float _currentTime = 0;
  bool _timeRunning = false;
};

}  // namespace zv::tap_on_time
