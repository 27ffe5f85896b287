#pragma once

#include "game/input/AnimEventTriggerDetector.h"
#include "game/minigames/tap_on_time/TapOnTime_Timer.h"

namespace zv::tap_on_time {

/// A sleepy stopwatch. It beats the first seconds, then its eyes close and a shutter comes down over its digits.
struct Stopwatch {
  /// When the digits are gone, in seconds on the watch.
  static constexpr float kShutTime = 4;

  static Stopwatch AddTo(GameObject& parent, Vec2 at, float maxTimeToTap);

  TapOnTime_Timer& timer;
  /// Plays "Doze" at the speed "TimerSpeed", and "Wake".
  Animator& shutter;
  /// The plain event: the watch is under way. The one with a float: the shutter is about to close.
  AnimEventTriggerDetector& cues;
};

}  // namespace zv::tap_on_time
