/*
 * Connects SDK bus events to the attribution wrapper: custom events, purchases and ad impressions
 * each get a handler that passes them to TembrixAdjust. Init adds these handlers and also sets up
 * the lifetime value, while InitializeFacebookILRD separately sends ad revenue under a token of
 * its own.
 */
#include "sdk/analytics/attribution/TembrixAppTracking.h"

#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/analytics/attribution/LifetimeValue.h"
#include "sdk/analytics/attribution/TembrixAdjust.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/utilities/DictionaryUtilities.h"

namespace zv::sdk {
namespace {

using Revenue = services::AttributionEvent::Revenue;

// Works on its own copy of the data. SKIP keeps a value that the call brought, such as its own
// "LevelIndex", over the one from the game.
ValueMap WithOptionsApplied(ValueMap data, const ValueMap& options) {
  if (TembrixAnalytics::WantsGameProgress(options)) {
    DictionaryUtilities::AddRange(data, InGameAnalyticsProvider::GetAttributionParameters(),
                                  DictionaryUtilities::ConflictMode::SKIP);
  }
  return data;
}

void CustomAppTrackingEventHandler(const AppTrackingEvent& call) {
  TembrixAdjust::TrackEvent(call.token, WithOptionsApplied(call.data, call.options));
}

// Uses the TrackEvent overload that takes a whole event, because a token alone can't carry revenue
// and a transaction identifier. Unlike the token overload, it doesn't catch exceptions.
void IAPTrackingEventHandler(const IapTrackingEvent& call) {
  const services::AttributionEvent event{
      .token = call.token, .revenue = Revenue{call.revenue, call.currency}, .transactionId = call.transactionId};
  TembrixAdjust::TrackEvent(event, WithOptionsApplied(call.data, call.options));
}

void ReportWhetherGatherable() {
  TembrixAdjust::RetrieveIfInformationIsGatherable(
      [](bool isGatherable) { TembrixSDK::UpdateUserProperty("TL_CGI", isGatherable ? 1 : 0); });
}

}  // namespace

void TembrixAppTracking::InitializeFacebookILRD() {
  const auto token = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ADJUST_FACEBOOK_ILRD_EVENT_ID);
  // Without a configured token no listener is added, so this reporting is off for the run.
  if (token.empty()) return;

  // Captures the token by value, since the listeners outlive this function. An ad that carries no
  // revenue sends nothing.
  const auto trackRevenue = [token](const TembrixAdInfo& ad) {
    if (ad.Revenue) TembrixAdjust::TrackEvent({.token = token, .revenue = Revenue{*ad.Revenue, ad.Currency()}});
  };
  TembrixSDK::AddListener(events::kAdIntStart, trackRevenue);
  TembrixSDK::AddListener(events::kBannerRevenuePaid, trackRevenue);
}

void TembrixAppTracking::Init() {
  TembrixSDK::AddListener(events::kAppTrackerCustomEvent, &CustomAppTrackingEventHandler, {.order = 0});
  TembrixSDK::AddListener(events::kAppTrackerIapEvent, &IAPTrackingEventHandler, {.order = 0});
  TembrixSDK::AddListener(events::kImpressionDataReady, &TembrixAdjust::TrackRevenue, {.order = 0});
  // The advertising identifier is asked for only once the tracker has been announced, and the
  // answer is kept as 1 or 0.
  TembrixSDK::AddListener(events::kAppTrackerInitialized, &ReportWhetherGatherable, {.order = 0});
  LifetimeValue::Init();
  InitAdTracking();
}

}  // namespace zv::sdk
