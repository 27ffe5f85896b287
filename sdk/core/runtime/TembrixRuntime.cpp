#include "sdk/core/runtime/TembrixRuntime.h"

#include "engine/scene/Scene.h"

namespace zv::sdk {

void TembrixRuntime::Initialize() { Scene::Root().AddChild("TembrixRuntime").Add<TembrixRuntime>(); }

void TembrixRuntime::OnCreate() {
  TembrixSDK::BindSDKEventInvoker(events::kOnApplicationResume);
  TembrixSDK::SendSDKEvent(events::kOnAwake);
}

void TembrixRuntime::OnStart() {
  TembrixSDK::SendSDKEvent(events::kOnStart);
  WatchReadiness();
}

void TembrixRuntime::OnQuit() { TembrixSDK::SendSDKEvent(events::kOnApplicationQuit); }

void TembrixRuntime::WatchReadiness() {
  _readiness
      .AddSuccessCondition([] {
        return TembrixSDK::IsEventEmitted(events::kMediationSdkInitialized, events::kFetchingCompleted,
                                          events::kAppTrackerInitialized, events::kAnalyticsInitialized);
      })
      .AddSuccessCallback([this] {
        TembrixSDK::SendSDKEvent(events::kSdkReady);
        _readiness.UnbindEvaluationFromVantorUpdate();
      })
      .SetRunRepeatedly()
      .BindEvaluationToVantorUpdate();
}

}  // namespace zv::sdk
