#pragma once

#include <gmock/gmock.h>

#include "sdk/Startup.h"
#include "sdk/analytics/AnalyticsStartup.h"
#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/core/data/UserData.h"
#include "services/LocalProviders.h"
#include "services/Services.h"
#include "tests/support/AppTest.h"
#include "tests/support/ScriptedServices.h"
#include "tools/harness/AnalyticsRecorder.h"

namespace zv::sdk {

/// The SDK's core and its analytics, without the ads and the consent dialog, on the local providers.
class AnalyticsTest : public AppTest {
 protected:
  /// `early` runs first, to install providers or change the configuration.
  void Launch(std::function<void()> early = [] {}) {
    ApplicationSetup setup{.version = "1.2.3"};
    setup.hooks = {{StartPhase::Registration, early}, {StartPhase::Registration, services::InstallLocalProviders}};
    AddSdkCoreHooks(setup.hooks);
    AddAnalyticsHooks(setup.hooks);
    Boot(routed.Watch(setup));
    InGameAnalyticsProvider::Register({[this] { return levelIndex; }, [] { return "Pa"; }});
    TembrixSDK::AddListener(events::kFetchingCompleted, [this](bool isFresh) { fetches.push_back(isFresh); });
  }

  void Consent() {
    TembrixSDK::SendSDKEvent(events::kConsentAccepted);
    UserData::Save("USER_CONSENT", true);
    Step(4);
  }

  AnalyticsRecorder routed;
  std::vector<bool> fetches;
  int levelIndex = 0;
};

/// The same on scripted providers, none of which has answered when Launch returns.
class ScriptedAnalyticsTest : public AnalyticsTest {
 protected:
  void Launch(std::function<void()> configure = [] {}) {
    AnalyticsTest::Launch([this, configure] {
      using namespace services;
      analytics = &Services::Provide<AnalyticsService>(std::make_unique<ScriptedAnalytics>());
      design = &Services::Provide<DesignAnalyticsService>(std::make_unique<ScriptedDesignAnalytics>());
      remote = &Services::Provide<RemoteConfigService>(std::make_unique<ScriptedRemoteConfig>());
      attribution = &Services::Provide<AttributionService>(std::make_unique<ScriptedAttribution>());
      configure();
    });
  }

  /// Launches with the dependencies available. The fetch is left open.
  void LaunchStarted(std::function<void()> configure = [] {}) {
    Launch(configure);
    analytics->AnswerDependencyCheck(services::DependencyStatus::Available);
    Step();
  }

  std::vector<std::string> TakeAttributionTokens() {
    std::vector<std::string> tokens;
    for (const auto& event : std::exchange(attribution->events, {})) tokens.push_back(event.token);
    return tokens;
  }

  ScriptedAnalytics* analytics = nullptr;
  ScriptedDesignAnalytics* design = nullptr;
  ScriptedRemoteConfig* remote = nullptr;
  ScriptedAttribution* attribution = nullptr;
};

/// Matches a ValueMap that has at least these entries.
inline auto Holds(ValueMap expected) {
  return testing::Truly([expected](const ValueMap& actual) {
    return std::all_of(expected.begin(), expected.end(), [&](const ValueMap::Entry& entry) {
      return actual.Contains(entry.key) && actual.At(entry.key) == entry.value;
    });
  });
}

}  // namespace zv::sdk
