/*
 * Starts the attribution service once the player has consented, and passes events, ad revenue and
 * attribution results between it and the SDK. Initialize waits for consent, OnUpdateAfterConsent
 * runs once in a later frame, announces the permission result and starts the service, and
 * OnAttributionKnown announces the tracker when the service has an attribution. The tracking
 * methods go straight to the service and don't check for consent themselves.
 */
#include "sdk/analytics/attribution/TembrixAdjust.h"

#include "engine/core/Time.h"
#include "sdk/analytics/providers/Conversions.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/runtime/ICoroutineRunner.h"
#include "services/Services.h"

namespace zv::sdk {
namespace {

constexpr const char* kConsentKey = "USER_CONSENT";
constexpr const char* kWithheldAdvertisingId = "00000000-0000-0000-0000-000000000000";

AppLocal<int64_t> frameOfConsent;

services::AttributionService& Service() { return services::Services::Get<services::AttributionService>(); }

void TrackUCS(bool hasConsented) {
  const auto token = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_ADJUST_UCS_ID);
  if (!token.empty()) TembrixAdjust::TrackEvent(token, {{"consent_status", hasConsented ? "1" : "0"}});
}

void ReportConsentStatus() {
  // A stored true ends the report here. With no entry, the status "0" is sent and false is saved,
  // so later starts don't send it again; in both remaining cases "1" follows when consent allows
  // it.
  if (UserData::Load(kConsentKey, false)) return;
  if (!UserData::HasKey(kConsentKey)) {
    UserData::Save(kConsentKey, false);
    TrackUCS(false);
  }
  TembrixSDK::DoConsentRequiringAction([] { TrackUCS(true); });
}

void OnEventFailure(const services::AttributionFailure& failure) {
  TembrixSDK::LogError("[TembrixAdjust] OnEventFailure: AdID" + failure.deviceId + " " + failure.timestamp);
  TembrixSDK::SendAnalyticEvent("TembrixAdjust.OnEventFailure",
                                {{"AdID", failure.deviceId},
                                 {"Timestamp", failure.timestamp},
                                 {"Message", failure.message},
                                 {"CallbackId", failure.callbackId},
                                 {"EventToken", failure.eventToken}},
                                kWithGameProgress);
}

// Dereferences the attribution without a check, so it may run only after the condition in
// InitializeAdjust has found it non-null. The user properties are updated first, so that listeners
// of the announcement come after them.
void OnAttributionKnown() {
  TembrixAdjust::OnAttributionChanged(*Service().CurrentAttribution());
  TembrixSDK::SendSDKEvent(events::kAppTrackerInitialized);
}

void InitializeAdjust() {
  Service().Start({.appToken = SDKConfig::GetConfig<std::string>(SDKConfigKeys::STR_ADJUST_APP_TOKEN),
                   .attributionChanged = &TembrixAdjust::OnAttributionChanged,
                   .eventFailed = &OnEventFailure});
  // The wait for an attribution needs the coroutine runner, which may not exist yet when the
  // service starts.
  TembrixSDK::DoIfOrWhenOccured(events::kCoroutineRunnerReady, [] {
    ReportConsentStatus();
    TembrixSDK::CoroutineRunner().DoAfterCondition([] { return Service().CurrentAttribution() != nullptr; },
                                                   &OnAttributionKnown);
  });
}

// Works once: with consent in frame 100, the update of frame 100 returns early and that of frame
// 101 does the work.
void OnUpdateAfterConsent() {
  // The tap that consents is handled ahead of its own frame's update.
  if (Time::FrameCount() == *frameOfConsent) return;
  Service().AuthorizationStatus();
  // Removed before the announcements, so the sequence can't run a second time in a later update.
  TembrixSDK::RemoveListener(events::kOnUpdate, &OnUpdateAfterConsent);
  TembrixSDK::SendSDKEvent(events::kInternalAttResulted);
  TembrixSDK::SendSDKEvent(events::kAttResulted);
  InitializeAdjust();
}

void RegisterToUpdate() {
  *frameOfConsent = Time::FrameCount();
  TembrixSDK::AddListener(events::kOnUpdate, &OnUpdateAfterConsent);
}

}  // namespace

void TembrixAdjust::Initialize() { TembrixSDK::DoConsentRequiringAction(&RegisterToUpdate); }

// Takes the event by value, so the added parameters and a dropped revenue don't reach the caller's
// copy.
void TembrixAdjust::TrackEvent(services::AttributionEvent event, const ValueMap& additionalCallbacks) {
  for (const auto& [key, value] : additionalCallbacks) event.callbackParameters.emplace_back(key, value.ToString());
  // A revenue without a currency is dropped, but the event itself is still sent.
  if (event.revenue && event.revenue->currency.empty()) event.revenue.reset();
  Service().TrackEvent(event);
}

// Catches and logs what the other overload throws, so a failed event doesn't interrupt the caller.
void TembrixAdjust::TrackEvent(const std::string& token, const ValueMap& data) {
  try {
    TrackEvent(services::AttributionEvent{.token = token}, data);
  } catch (const std::exception& failure) {
    TembrixSDK::LogError(std::string("Exception in TembrixAdjust.TrackEvent -> ") + failure.what());
  }
}

void TembrixAdjust::TrackRevenue(const TembrixAdImpressionData& impression) {
  Service().TrackAdRevenue(ToAdRevenue(impression));
}

void TembrixAdjust::RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback) {
  Service().GetAdvertisingId(
      [onCallback](const std::string& id) { onCallback(!id.empty() && id != kWithheldAdvertisingId); });
}

// Called by the service on a change and by OnAttributionKnown, so it can run more than once.
// Absent fields get a "NULL_" text, which replaces an older value instead of leaving it in place.
void TembrixAdjust::OnAttributionChanged(const services::Attribution& attribution) {
  TembrixSDK::UpdateUserProperty("TL_Tracker", attribution.trackerToken.value_or("NULL_TOKEN"));
  TembrixSDK::UpdateUserProperty("TL_TrackerName", attribution.trackerName.value_or("NULL_NAME"));
  TembrixSDK::UpdateUserProperty(kDeviceIdKey, attribution.deviceId.value_or("NULL_UID"));
  TembrixSDK::UpdateUserProperty("TL_Campaign", attribution.campaign.value_or("NULL_CAMPAIGN"));
}

}  // namespace zv::sdk
