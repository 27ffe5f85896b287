#pragma once

#include <functional>

#include "engine/animation/Routine.h"

namespace zv {

/// Ready-made routines, to start on an owner or to await from another routine. All count scaled time. An `interrupt` is
/// asked before every step, and ends the wait early.
class CoroutineManager {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  /// Counts the frame that it starts in, and waits at least one.
  static Routine WaitForSecondsCoroutine(float duration, Condition interrupt = {});
  static Routine WaitForFramesCoroutine(int delayInFrames);
  /// Waits, then acts, interrupted or not.
  static Routine RunDelayedCoroutine(float delayInSeconds, Action action, Condition interrupt = {});
  static Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);
  /// Hands `lerpAction` 0, then rising values each frame or physics step, and exactly 1 last unless interrupted.
  /// `completedAction` follows either way.
  static Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction, Condition interrupt,
                               float durationInSeconds, bool useFixedUpdate = false);
};

}  // namespace zv
