#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "sdk/ads/AdsStartup.h"
#include "sdk/core/data/UserData.h"
#include "services/Services.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/ScriptedAds.h"

namespace zv::sdk {

/// The SDK's core and the ads layer on a scripted provider, with consent given in an earlier run.
class AdsTest : public SdkTest {
 protected:
  using AdFormat = services::AdFormat;

  /// Runs no frame, so the provider can still be scripted.
  void BootAds() {
    ApplicationSetup setup;
    AddSdkCoreHooks(setup.hooks);
    AddAdsHooks(setup.hooks);
    Boot(setup);
    ads = &services::Services::Provide<services::AdMediation>(std::make_unique<test::ScriptedAds>());
    UserData::Save("USER_CONSENT", true);
    for (const auto event : {events::kAnalyticEventOccured, events::kAdErrorEvent}) {
      TembrixSDK::AddListener(event, [this](const AnalyticEvent& sent) {
        heard.push_back(sent.name);
        dataOf[sent.name] = sent.data;
      });
    }
  }

  /// Stands in for the attribution module, and runs until the first loads are answered.
  void StartMediation() {
    Step();
    TembrixSDK::SendSDKEvent(events::kInternalAttResulted);
    Step(2);
  }

  void BootReady() {
    BootAds();
    StartMediation();
  }

  /// Notes these bus events in `heard`, with or without data.
  void Hear(std::initializer_list<events::Name> names) {
    for (const events::Name name : names) {
      TembrixSDK::AddListener(name, [this, name] { heard.emplace_back(name); });
      TembrixSDK::AddListener(name, [this, name](const Payload&) { heard.emplace_back(name); });
    }
  }

  int Count(std::string_view name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }

  test::ScriptedAds* ads = nullptr;
  /// Analytics events and the bus events given to Hear, in order.
  std::vector<std::string> heard;
  std::map<std::string, ValueMap> dataOf;
};

}  // namespace zv::sdk
