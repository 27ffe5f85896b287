#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/runtime/ICoroutineRunner.h"

namespace zv::sdk {

/// The runner behind TembrixSDK::CoroutineRunner. Its routines last as long as the application.
class TembrixCoroutineRunner : public Component, public ICoroutineRunner {
 public:
  static void Init();

  RoutineHandle DoAfterSecondsRealtime(float seconds, std::function<void()> onComplete) override;
  RoutineHandle DoAfterSeconds(float seconds, std::function<void()> onComplete) override;
  RoutineHandle DoAfterCondition(std::function<bool()> condition, std::function<void()> onComplete) override;
  RoutineHandle StartCoroutine(Routine routine) override { return Routine::Start(*this, std::move(routine)); }
  void StopCoroutine(RoutineHandle routine) override { routine.Stop(); }
};

}  // namespace zv::sdk
