#include "sdk/ads/mediation/Placeholders.h"

#include "engine/core/Log.h"
#include "sdk/core/binder/SDKQuery.h"

namespace zv::sdk {
namespace {

void LogTooEarly(std::string_view call) { Log::Error("Called Before SDK Initialization : {}", call); }

template <class Result, class... Args>
void BindPlaceholder(Query<Result(Args...)> query, const char* operation) {
  // The lambda keeps the pointer, not the text, so `operation` must outlive the binding, as a
  // string literal does.
  FunctionBinder::Bind(query, [operation](Args...) {
    LogTooEarly(operation);
    return Result();
  });
}

}  // namespace

void BindMediationPlaceholders() {
  using Queries = SDKQuery::Mediation;
  // The interstitial shows stay unbound: the facade then tells whoever waits for the ad that it is over.
  FunctionBinder::Bind(Queries::kShowRewardedAd,
                       [](const std::string& watchingFor) { LogTooEarly("ShowRewardedAd : " + watchingFor); });
  BindPlaceholder(Queries::kShowBannerField, "ShowBanner");
  BindPlaceholder(Queries::kHideBannerField, "HideBanner");
  BindPlaceholder(Queries::kSetInterstitialGapTimerDuration, "SetInterstitialGapDuration");
  BindPlaceholder(Queries::kSetInterstitialAfterRewardedGapDuration, "SetInterstitialGapDurationAfterRewarded");
  BindPlaceholder(Queries::kGetInterstitialGapTimerDuration, "GetInterstitialGapDuration");
  BindPlaceholder(Queries::kGetInterstitialAfterRewardedGapDuration, "GetInterstitialGapDurationAfterRewarded");
  BindPlaceholder(Queries::kIsInterstitialAdInGap, "IsInterstitialInGap");
  BindPlaceholder(Queries::kIsInterstitialAdReady, "IsInterstitialAdReady");
  BindPlaceholder(Queries::kIsRewardedAdReady, "IsRewardedAdReady");
}

}  // namespace zv::sdk
