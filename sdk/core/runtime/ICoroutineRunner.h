#pragma once

#include <functional>

#include "engine/animation/Routine.h"

namespace zv::sdk {

/// Runs routines for modules that have no object of their own; see TembrixSDK::CoroutineRunner. No callback runs
/// before the next frame.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;

  virtual RoutineHandle DoAfterSecondsRealtime(float seconds, std::function<void()> onComplete) = 0;
  virtual RoutineHandle DoAfterSeconds(float seconds, std::function<void()> onComplete) = 0;
  virtual RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) = 0;
  virtual RoutineHandle StartCoroutine(Routine routine) = 0;
  virtual void StopCoroutine(RoutineHandle routine) = 0;
};

}  // namespace zv::sdk
