// The facade's operations on ads.

#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"

namespace zv::sdk {
namespace {

using Mediation = SDKQuery::Mediation;

// SafeRun returns false only when no provider has bound the query, and only then is the hidden
// event sent from here. Once a function is bound, nothing is sent, whatever that function does.
void ShowInterstitial(Mediation::Show show, const std::string& impressionSource) {
  // Whoever waits for the ad to close must go on when there can be none.
  if (!FunctionBinder::SafeRun(show, impressionSource))
    TembrixSDK::SendSDKEvent(events::kInterstitialHidden, std::string());
}

}  // namespace

void TembrixSDK::ShowInterstitialAd(const std::string& impressionSource) {
  ShowInterstitial(Mediation::kShowInterstitialAd, impressionSource);
}

void TembrixSDK::ShowInterstitialAdGapless(const std::string& impressionSource) {
  ShowInterstitial(Mediation::kShowGaplessInterstitialAd, impressionSource);
}

void TembrixSDK::ShowRewardedAd(const std::string& watchingFor) {
  // The readiness check stops the rest: with no ad ready, the call ends without any event. The
  // false result is sent only when an ad is ready but no show function is bound. The check itself
  // throws std::out_of_range when the readiness query is unbound.
  if (IsRewardedAdReady() && !FunctionBinder::SafeRun(Mediation::kShowRewardedAd, watchingFor)) {
    SendSDKEvent(events::kRewardedResulted, RewardedResult{watchingFor, false});
  }
}

// Get hands back the provider's answer and has no fallback, so at least a placeholder must be
// bound before these are called.
bool TembrixSDK::IsRewardedAdReady() { return FunctionBinder::Get(Mediation::kIsRewardedAdReady); }
bool TembrixSDK::IsInterstitialAdReady() { return FunctionBinder::Get(Mediation::kIsInterstitialAdReady); }
bool TembrixSDK::IsInterstitialInGap() { return FunctionBinder::Get(Mediation::kIsInterstitialAdInGap); }
void TembrixSDK::EnableInterstitial() { FunctionBinder::Run(Mediation::kEnableInterstitialAds); }
void TembrixSDK::DisableInterstitial() { FunctionBinder::Run(Mediation::kDisableInterstitialAds); }
bool TembrixSDK::AreInterstitialAdsDisabled() { return FunctionBinder::Get(Mediation::kAreInterstitialAdsDisabled); }

// The number goes to the provider as it is, so zero and negative values reach it too.
void TembrixSDK::SetInterstitialGapDuration(int seconds) {
  FunctionBinder::Run(Mediation::kSetInterstitialGapTimerDuration, seconds);
}

void TembrixSDK::SetInterstitialGapDurationAfterRewarded(int seconds) {
  FunctionBinder::Run(Mediation::kSetInterstitialAfterRewardedGapDuration, seconds);
}

int TembrixSDK::GetInterstitialGapDuration() {
  return FunctionBinder::Get(Mediation::kGetInterstitialGapTimerDuration);
}

int TembrixSDK::GetInterstitialGapDurationAfterRewarded() {
  return FunctionBinder::Get(Mediation::kGetInterstitialAfterRewardedGapDuration);
}

// SafeRun's result is dropped, so showing or hiding a banner with no provider bound does nothing,
// whereas enabling or disabling it then throws.
void TembrixSDK::ShowBanner() { FunctionBinder::SafeRun(Mediation::kShowBannerField); }
void TembrixSDK::HideBanner() { FunctionBinder::SafeRun(Mediation::kHideBannerField); }
void TembrixSDK::EnableBanner() { FunctionBinder::Run(Mediation::kEnableBannerAds); }
void TembrixSDK::DisableBanner() { FunctionBinder::Run(Mediation::kDisableBannerAds); }
bool TembrixSDK::AreBannerAdsDisabled() { return FunctionBinder::Get(Mediation::kAreBannerAdsDisabled); }
float TembrixSDK::GetBannerHeight(bool scaled) { return FunctionBinder::Get(Mediation::kGetBannerHeight, scaled); }

}  // namespace zv::sdk
