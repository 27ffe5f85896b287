/*
 * The waits count frames or add up frame times, and the delayed actions await one of them before
 * they act. The lerp keeps its own progress from 0 to 1 instead.
 */
#include "game/input/CoroutineManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zv {

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interrupt) {
  float elapsed = 0;
  do {
    // For 0.05 seconds at 0.02 a frame the sum goes 0.02, 0.04, 0.06, which makes three waits.
    elapsed += Time::Delta();
    if (interrupt && interrupt()) co_return;
    co_await Wait::NextFrame();
  } while (elapsed < duration);
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
  for (int frame = 0; frame < delayInFrames; ++frame) co_await Wait::NextFrame();
}

Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interrupt) {
  Routine wait = WaitForSecondsCoroutine(delayInSeconds, std::move(interrupt));
  co_await wait;
  if (action) action();
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
  co_await WaitForFramesCoroutine(delayInFrames);
  if (action) action();
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                        Condition interrupt, float durationInSeconds, bool useFixedUpdate) {
  if (!lerpAction) {
    Log::Error("LerpCoroutine --> lerpAction cannot be null!");
    co_return;
  }
  // Without a positive duration the loop is skipped, which avoids dividing by it, and the action
  // gets only the final 1.
  float value = durationInSeconds > 0 ? 0.0f : 1.0f;
  while (value < 1 && !(interrupt && interrupt())) {
    lerpAction(value);
    value += Time::Delta() / durationInSeconds;
    Wait step = useFixedUpdate ? Wait::PhysicsStep() : Wait::NextFrame();
    co_await step;
  }
  // Progress can overshoot, as in 0, 0.4, 0.8, 1.2, so the end is handed over as exactly 1. An
  // interrupted lerp is still below 1 here.
  if (value >= 1) lerpAction(1);
  if (completedAction) completedAction();
}

}  // namespace zv
