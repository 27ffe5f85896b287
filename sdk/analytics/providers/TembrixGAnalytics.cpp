/*
 * Forwards analytics events and ad impressions to the design analytics service. Events arrive
 * under the name for all platforms or the one for this provider; SendEvent adds game progress and
 * context to their data, turns each entry into a parameter and sends the result. Initialize
 * registers the listeners and leaves enabling submission to an action that requires consent.
 */
#include "sdk/analytics/providers/TembrixGAnalytics.h"

#include "engine/core/Log.h"
#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/analytics/TembrixRemoteConfig.h"
#include "sdk/analytics/providers/Conversions.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "services/Services.h"
#include "services/analytics/DesignAnalyticsService.h"

namespace zv::sdk {
namespace {

services::DesignAnalyticsService& Service() { return services::Services::Get<services::DesignAnalyticsService>(); }

void SendEvent(const std::string& name, ValueMap& data) {
  constexpr auto kKeepPresent = DictionaryUtilities::ConflictMode::SKIP;
  // Present keys win: the event's own data is kept over the game progress, and both over the
  // context below. The additions stay in the event's data, where a listener that runs later finds
  // them too.
  DictionaryUtilities::AddRange(data, InGameAnalyticsProvider::GetGameProgressTracingParameters(), kKeepPresent);
  const ValueMap context{{"event_name", name},
                         {"AppliedConfig", UserData::Load(TembrixRemoteConfig::kAppliedConfigKey, "NOT-SET-YET")},
                         {"TestGroupId", TembrixSDK::RC_GetTestGroup()},
                         {"Country", TembrixSDK::GetCountry()}};
  DictionaryUtilities::AddRange(data, context, kKeepPresent);

  services::EventParameters fields;
  for (const auto& [key, value] : data) {
    // A null is only warned about: ToParameter still passes it on, as a parameter without a value.
    if (value.IsNull()) Log::Warning("[TembrixGAnalytics] Value for parameter \"{}\"is NULL!", key);
    fields.push_back(ToParameter(key, value));
  }
  Service().SendDesignEvent(name, fields);
}

void OnAnalyticEventReceivedForSending(const RoutedEvent& event) {
  try {
    // A std::exception is caught here and logged with the event's name, so that it does not reach
    // the code that sent the event.
    SendEvent(event.name, *event.data);
  } catch (const std::exception& failure) {
    Log::Error("[TembrixGAnalytics] Exception Occured While Sending the Event: {} \n{}", event.name, failure.what());
  }
}

}  // namespace

void TembrixGAnalytics::Initialize() {
  TembrixSDK::SendSDKEvent(events::kGameAInitializeCalled);
  TembrixSDK::DoConsentRequiringAction([] { Service().EnableSubmission(); });
  TembrixSDK::AddListener(events::kImpressionDataReady, [](const TembrixAdImpressionData& impression) {
    Service().SendImpression(ToAdRevenue(impression));
  });
  TembrixSDK::AddListener(events::kAnalyticEventForAllPlatforms, &OnAnalyticEventReceivedForSending);
  TembrixSDK::AddListener(TembrixAnalytics::EventForPlatform(AnalyticPlatforms::GAME_ANALYTICS),
                          &OnAnalyticEventReceivedForSending);
}

}  // namespace zv::sdk
