/*
 * Reports requests, starts and revenue of ads to the attribution and analytics services.
 * InitAdTracking registers the listeners; the full-screen formats share one pair of handlers that
 * a Format record tells apart, while a banner start is only remembered until its revenue arrives.
 * A full-screen start updates the lifetime value and the counters before TrackStart builds the
 * event. The shared state also holds two ids, which are placeholders until the attribution and
 * mediation sides have started.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "sdk/analytics/attribution/LifetimeValue.h"
#include "sdk/analytics/attribution/TembrixAdjust.h"
#include "sdk/analytics/attribution/TembrixAppTracking.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/data/UserSessionData.h"
#include "sdk/core/runtime/Timer.h"
#include "sdk/core/utilities/DictionaryUtilities.h"

namespace zv::sdk {
namespace {

using DictionaryUtilities::ConflictMode;

/// The names under which a full-screen format is tracked.
struct Format {
  const char* eventPrefix;
  SDKConfigKeys startToken;
  SDKConfigKeys requestToken;
  const char* valueKey;
  const char* totalCountKey;
  const char* runCountKey;
  /// What a request would come to now.
  const char* (*status)();
};

const char* FillStatus(bool isReady) { return isReady ? "showed" : "notFilled"; }

constexpr Format kInterstitial{
    "AD_INT",
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_EVENT_ID,
    SDKConfigKeys::STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    LifetimeValue::kInterstitialKey,
    "TL_count_INT",
    "INT_SHOW_COUNT",
    [] {
      // The gap is tested first: an interstitial that is ready but still within the gap reports
      // "gapNotReached", not "showed".
      return TembrixSDK::IsInterstitialInGap() ? "gapNotReached" : FillStatus(TembrixSDK::IsInterstitialAdReady());
    }};
constexpr Format kRewarded{"AD_REW",
                           SDKConfigKeys::STR_ADJUST_REWARDED_EVENT_ID,
                           SDKConfigKeys::STR_ADJUST_REWARDED_OPP_EVENT_ID,
                           LifetimeValue::kRewardedKey,
                           "TL_count_RV",
                           "REW_SHOW_COUNT",
                           [] { return FillStatus(TembrixSDK::IsRewardedAdReady()); }};

struct State {
  std::optional<TembrixAdInfo> lastBannerData;
  Value mediationUserId = "NOT-SET";
  Value attributionDeviceId = "NOT-SET";
  /// Runs from the moment at which the attribution became known.
  Timer timer;
};
AppLocal<State> state;

// Keeps a std::exception in a handler from reaching the code that raised the event. What the
// handler had not yet done is dropped, and the failure is logged.
template <class Handler>
void Guard(Handler handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    TembrixSDK::LogError(fmt::format("TembrixAppTracking Send App Tracking Analytic Exception \n|-{}", failure.what()));
  }
}

/// `parameters` holds what only some formats have, and goes first.
void TrackStart(const TembrixAdInfo& ad, const std::string& eventPrefix, SDKConfigKeys token, ValueMap parameters) {
  const ValueMap description{{"med", "ironSrc"},
                             {"auctionId", ad.AuctionID},
                             {"adUnit", ad.AdUnit},
                             {"country", ad.Country},
                             {"ab", ad.AB},
                             {"segmentName", ad.SegmentName},
                             {"adNetwork", ad.AdNetwork},
                             {"instanceName", ad.InstanceName},
                             {"instanceId", ad.InstanceId},
                             {"precision", ad.Precision},
                             {"encryptedCPM", ad.EncryptedCPM},
                             {"impSource", ad.ImpressionSource},
                             {"is_user_id", state->mediationUserId},
                             {"adjust_ad_id", state->attributionDeviceId}};
  DictionaryUtilities::AddRange(parameters, description, ConflictMode::SKIP);
  // An unknown revenue leaves its key out, which keeps it apart from a revenue of zero, sent as
  // "0.000000".
  if (ad.Revenue) parameters["revenue"] = fmt::format("{:.6f}", *ad.Revenue);
  if (ad.LifetimeRevenue) parameters["lifetimeRevenue"] = fmt::format("{:.6f}", *ad.LifetimeRevenue);
  parameters["UserLTV"] = fmt::format("{:.6f}", LifetimeValue::Total());
  TembrixSDK::SendAppTrackingEvent(SDKConfig::GetConfig<std::string>(token), parameters, kWithGameProgress);

  // The analytics event gets only these fields; the revenue, the lifetime figures, the auction id,
  // the precision and the encrypted CPM stay with the attribution event.
  const ValueMap data = DictionaryUtilities::GetSubDictionary(
      parameters, {"ShowOrder", "adUnit", "country", "ab", "segmentName", "adNetwork", "instanceName", "instanceId",
                   "impSource", "is_user_id", "adjust_ad_id"});
  TembrixSDK::SendAnalyticEvent(eventPrefix + "_START_IronSource", data, kWithGameProgress);
  // OnROASTracking reads the revenue of this event without checking for it, so the event must not
  // be sent for an ad that has none.
  if (ad.Revenue) TembrixSDK::SendSDKEvent(events::kRoasUpdate, ad);
}

void HandleAdStartTracking(const TembrixAdInfo& ad, const Format& format) {
  // A negative revenue counts as zero, so -0.01 cannot lower the lifetime value.
  if (ad.Revenue) LifetimeValue::Add(format.valueKey, std::max(0.0, *ad.Revenue));
  TembrixSDK::UpdateUserProperty(format.totalCountKey, UserData::Load(format.totalCountKey, 0) + 1);
  // The count is raised before the event goes out, so the first start of a session has ShowOrder
  // 1. The same counter turns the key of later requests from "first" into "gap".
  const int showOrder = UserSessionData::GetUserSessionValue(format.runCountKey, 0) + 1;
  UserSessionData::SetUserSessionValue(format.runCountKey, showOrder);
  TrackStart(ad, format.eventPrefix, format.startToken, {{"ShowOrder", std::to_string(showOrder)}});
}

void BannerRevenueCallbackHandler(const TembrixAdInfo& ad) {
  // The revenue is added before the event and outside the guard, so it counts even if no banner
  // start has been remembered. In that case value() throws inside the guard and no event is sent.
  LifetimeValue::Add(LifetimeValue::kBannerKey, ad.Revenue.value());
  Guard([] { TrackStart(state->lastBannerData.value(), "AD_BANNER", SDKConfigKeys::STR_ADJUST_BANNER_EVENT_ID, {}); });
}

void HandleAdOppTracking(const Format& format) {
  const bool isFirst = UserSessionData::GetUserSessionValue(format.runCountKey, 0) == 0;
  // Until this format has started once in the session the elapsed time goes under "first",
  // afterwards under "gap". Both read the same timer, and 12.5 is sent as "12.50".
  const ValueMap data{{isFirst ? "first" : "gap", fmt::format("{:.2f}", state->timer.ElapsedTime())},
                      {"status", format.status()},
                      {"is_user_id", state->mediationUserId},
                      {"adjust_ad_id", state->attributionDeviceId}};
  TembrixSDK::SendAppTrackingEvent(SDKConfig::GetConfig<std::string>(format.requestToken), data, kWithGameProgress);
  TembrixSDK::SendAnalyticEvent(std::string(format.eventPrefix) + "_OPP", data, kWithGameProgress);
}

// These go ahead of the listener that records the level of a request, so that they carry the record before it.
void TrackFormat(const Format& format, events::Name requested, events::Name started) {
  // The listeners keep a reference to the format, so it has to live as long as they do. The two
  // constants above satisfy this; a temporary would not.
  const auto onRequested = [&format] { Guard([&] { HandleAdOppTracking(format); }); };
  const auto onStarted = [&format](const TembrixAdInfo& ad) { Guard([&] { HandleAdStartTracking(ad, format); }); };
  TembrixSDK::AddListener(requested, onRequested, {.order = 0});
  TembrixSDK::AddListener(started, onStarted, {.order = 0});
}

void OnAppTrackerInitialized() {
  // The timer serves as a stopwatch: the largest duration keeps it from running out.
  state->timer.SetDuration(std::numeric_limits<float>::max()).Start();
  state->attributionDeviceId = UserData::Load<Value>(TembrixAdjust::kDeviceIdKey, {});
}

}  // namespace

void TembrixAppTracking::InitAdTracking() {
  TrackFormat(kInterstitial, events::kAdIntOpp, events::kAdIntStart);
  TrackFormat(kRewarded, events::kAdRewOpp, events::kAdRewStart);
  // A banner start sends nothing by itself. BannerRevenueCallbackHandler takes this copy as the
  // description of the banner when revenue comes in.
  TembrixSDK::AddListener(events::kAdBannerStart, [](const TembrixAdInfo& ad) { state->lastBannerData = ad; },
                          {.order = 0});
  TembrixSDK::AddListener(events::kBannerRevenuePaid, &BannerRevenueCallbackHandler, {.order = 0});

  TembrixSDK::AddListener(events::kAdErrorEvent,
                          [](const AnalyticEvent& error) { TembrixSDK::SendAnalyticEvent(error.name, error.data); });
  TembrixSDK::AddListener(events::kAdIntGOpp,
                          [] { TembrixSDK::SendAnalyticEvent("AD_INT_GOPP", {}, kWithGameProgress); });
  TembrixSDK::AddListener(events::kAdIntMOpp,
                          [] { TembrixSDK::SendAnalyticEvent("AD_INT_MOPP", {}, kWithGameProgress); });

  TembrixSDK::DoIfOrWhenOccured(events::kAppTrackerInitialized, &OnAppTrackerInitialized);
  TembrixSDK::DoIfOrWhenOccured(events::kMediationSdkInitialized,
                                [] { state->mediationUserId = UserData::Load<Value>("USER_APP_WISE_UID", {}); });
}

}  // namespace zv::sdk
