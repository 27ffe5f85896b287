#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/runtime/Pipeline.h"

namespace zv::sdk {

/// Relays the engine's frames and the application's state to the bus, and announces when the whole SDK is ready.
class TembrixRuntime : public Component {
 public:
  static void Initialize();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { _update(); }
  void OnLateUpdate() override { _lateUpdate(); }
  void OnFocus(bool hasFocus) override { (hasFocus ? _focusGained : _focusLost)(); }
  void OnPause(bool isPaused) override { (isPaused ? _paused : _resumed)(); }
  void OnQuit() override;

  void WatchReadiness();

  EventBus::Invoker _update = EventBus::BindSDKEventInvoker(events::kOnUpdate);
  EventBus::Invoker _lateUpdate = EventBus::BindSDKEventInvoker(events::kOnLateUpdate);
  EventBus::Invoker _focusGained = EventBus::BindSDKEventInvoker(events::kOnApplicationFocusTrue);
  EventBus::Invoker _focusLost = EventBus::BindSDKEventInvoker(events::kOnApplicationFocusFalse);
  EventBus::Invoker _paused = EventBus::BindSDKEventInvoker(events::kOnApplicationPauseTrue);
  EventBus::Invoker _resumed = EventBus::BindSDKEventInvoker(events::kOnApplicationPauseFalse);
  Pipeline _readiness;
};

}  // namespace zv::sdk
