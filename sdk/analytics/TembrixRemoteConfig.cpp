/*
 * Reacts to the remote configuration becoming ready: it copies the interstitial gaps into
 * SDKConfig, reports which configuration is in use and then announces that fetching is complete.
 * The order matters, because listeners of the announcement may read the gaps at once.
 */
#include "sdk/analytics/TembrixRemoteConfig.h"

#include "engine/app/Application.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

constexpr const char* kCachedConfigKey = "TL_ConfigInCache";

void ApplyInterstitialGaps() {
  constexpr auto kGap = SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP;
  constexpr auto kGapAfterRewarded = SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED;
  const int gap = TembrixSDK::RC_GetInt("InterstitialShowGap", SDKConfig::GetConfig<int>(kGap));
  SDKConfig::SetConfig(kGap, gap);
  // Falls back in three steps: the remote value, then the local one, then the gap just applied. If
  // the remote gap is 45 and neither source sets the second one, both become 45.
  SDKConfig::SetConfig(kGapAfterRewarded,
                       TembrixSDK::RC_GetInt("AftRewIntShowGap", SDKConfig::GetConfigSafe(kGapAfterRewarded, gap)));
}

void ReportConfiguration() {
  const std::string configId = TembrixSDK::RC_GetString("ConfigID", "Failed");
  TembrixSDK::UpdateUserProperty(std::string(TembrixRemoteConfig::kAppliedConfigKey), configId);
  // Reads the cached identifier before the update below replaces it, so the event can show an
  // earlier run's configuration beside the current one. "LOCAL_CONFIG" means that none was stored.
  TembrixSDK::SendAnalyticEvent("ConfigTag", {{"InCacheConfig", UserData::Load(kCachedConfigKey, "LOCAL_CONFIG")},
                                              {"AppliedConfig", configId},
                                              {"TestGroupId", TembrixSDK::RC_GetTestGroup()},
                                              {"CountryCode", TembrixSDK::GetCountry()}});
  TembrixSDK::UpdateUserProperty(kCachedConfigKey, configId);
  TembrixSDK::SendAppTrackingEvent(SDKConfig::GetConfig<std::string>(SDKConfigKeys::STR_ADJUST_REMOTE_CONFIG_ID),
                                   {{"CT", configId}, {"AV", Application::Version()}});
}

void RCInitializedCallback(bool isFresh) {
  ApplyInterstitialGaps();
  ReportConfiguration();
  // Sent twice, once with the freshness flag and once with no argument.
  TembrixSDK::SendSDKEvent(events::kFetchingCompleted, isFresh);
  TembrixSDK::SendSDKEvent(events::kFetchingCompleted);
}

}  // namespace

void TembrixRemoteConfig::Initialize() {
  TembrixSDK::AddListener(events::kFBaseRemoteConfigInitializationStarted,
                          [] { TembrixSDK::SendSDKEvent(events::kFetchingStarted); });
  TembrixSDK::AddListener(events::kFBaseRemoteConfigInitialized, &RCInitializedCallback);
}

}  // namespace zv::sdk
