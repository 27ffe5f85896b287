#include "sdk/core/runtime/TembrixCoroutineRunner.h"

#include "engine/scene/Scene.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"

namespace zv::sdk {
namespace {

Routine DoAfter(Wait wait, std::function<void()> onComplete) {
  co_await wait;
  if (onComplete) onComplete();
}

}  // namespace

void TembrixCoroutineRunner::Init() {
  const Ref<TembrixCoroutineRunner> runner =
      Scene::Root().AddChild("TembrixCoroutineRunner").Add<TembrixCoroutineRunner>();
  FunctionBinder::Bind(SDKQuery::Coroutines::kGetCoroutineRunner, [runner]() -> ICoroutineRunner& { return *runner; });
  TembrixSDK::SendSDKEvent(events::kCoroutineRunnerReady);
}

RoutineHandle TembrixCoroutineRunner::DoAfterSecondsRealtime(float seconds, std::function<void()> onComplete) {
  return StartCoroutine(DoAfter(Wait::UnscaledSeconds(seconds), std::move(onComplete)));
}

RoutineHandle TembrixCoroutineRunner::DoAfterSeconds(float seconds, std::function<void()> onComplete) {
  return StartCoroutine(DoAfter(Wait::Seconds(seconds), std::move(onComplete)));
}

RoutineHandle TembrixCoroutineRunner::DoAfterCondition(std::function<bool()> condition,
                                                       std::function<void()> onComplete) {
  return StartCoroutine(DoAfter(Wait::Until(std::move(condition)), std::move(onComplete)));
}

}  // namespace zv::sdk
