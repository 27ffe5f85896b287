#pragma once

#include <string>
#include <string_view>

#include "engine/core/AppLocal.h"
#include "engine/scene/Component.h"

namespace zv::sdk {

/// The SDK's wrapper over the ad mediation service. The rest of the system reaches it only through the facade's ad
/// operations and hears of it only on the bus. Its object is created after consent and the tracking-permission result;
/// until the service is ready, placeholders answer the facade. Each ad format's rules are a class in mediation/.
class TembrixIronSource final : public Component {
 public:
  /// The UserData key that, when true, makes this run a session of the service's test suite.
  static constexpr std::string_view kTestSuiteStatusKey = "USER_MED_TEST_SUITE_STATUS";

  /// Start-up hook: binds the placeholders, and the switches, which work from now on.
  static void EarlyBinder();
  /// Start-up hook: waits for the tracking-permission result.
  static void Init();

  static std::string IronSrcAppKey();

 private:
  struct State;

  void OnCreate() override;
  void OnPause(bool isPaused) override;

  static void ApplyConsent();
  static void OnSdkInitialized();
  static void BindFunctions();

  static AppLocal<State> _state;
};

}  // namespace zv::sdk
