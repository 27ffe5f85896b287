/*
 * Declares the constants that providers and callers pass to FunctionBinder. The type of each
 * constant fixes the arguments and the result at compile time, while its text is the key at run
 * time. Changing a signature therefore affects both sides, and two constants with the same text
 * and shape would compete for one binding.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/core/Value.h"
#include "sdk/core/binder/FunctionBinder.h"

namespace zv::sdk {

// A declaration is enough, as the query below only names a reference to it.
class ICoroutineRunner;

/// The names and signatures of all functions in the binder, by the provider that binds them.
struct SDKQuery {
  struct Mediation {
    using Show = Query<void(const std::string& placement)>;

    // The three show queries share one type, so the compiler does not notice when one is passed in
    // place of another; only the text tells them apart.
    static constexpr Show kShowInterstitialAd{"MediationQ_ShowInterstitialAd"};
    static constexpr Show kShowGaplessInterstitialAd{"MediationQ_ShowGaplessInterstitialAd"};
    static constexpr Show kShowRewardedAd{"MediationQ_ShowRewardedAd"};
    static constexpr Query<void()> kShowBannerField{"MediationQ_ShowBannerField"};
    static constexpr Query<void()> kHideBannerField{"MediationQ_HideBannerField"};
    static constexpr Query<void()> kEnableBannerAds{"MediationQ_EnableBannerAds"};
    static constexpr Query<void()> kDisableBannerAds{"MediationQ_DisableBannerAds"};
    static constexpr Query<void()> kEnableInterstitialAds{"MediationQ_EnableInterstitialAds"};
    static constexpr Query<void()> kDisableInterstitialAds{"MediationQ_DisableInterstitialAds"};
    // Setters return nothing and so go through Run or SafeRun, while the queries with a result go
    // through Get.
    static constexpr Query<void(int seconds)> kSetInterstitialGapTimerDuration{
        "MediationQ_SetInterstitialGapTimerDuration"};
    static constexpr Query<void(int seconds)> kSetInterstitialAfterRewardedGapDuration{
        "MediationQ_SetInterstitialAfterRewardedGapDuration"};
    static constexpr Query<int()> kGetInterstitialGapTimerDuration{"MediationQ_GetInterstitialGapTimerDuration"};
    static constexpr Query<int()> kGetInterstitialAfterRewardedGapDuration{
        "MediationQ_GetInterstitialAfterRewardedGapDuration"};
    static constexpr Query<bool()> kIsInterstitialAdReady{"MediationQ_IsInterstitialAdReady"};
    static constexpr Query<bool()> kIsRewardedAdReady{"MediationQ_IsRewardedAdReady"};
    static constexpr Query<bool()> kIsInterstitialAdInGap{"MediationQ_IsInterstitialAdInGap"};
    static constexpr Query<bool()> kAreBannerAdsDisabled{"MediationQ_AreBannerAdsDisabled"};
    static constexpr Query<bool()> kAreInterstitialAdsDisabled{"MediationQ_AreInterstitialAdsDisabled"};
    static constexpr Query<float(bool scaled)> kGetBannerHeight{"MediationQ_GetBannerHeight"};
  };

  struct Analytics {
    static constexpr Query<void(const std::string& name, const Value& value)> kUpdateUserProperty{
        "Analytics_UpdateUserProperty"};
  };

  struct Coroutines {
    // Get passes the reference on without copying, so the bound function must return an object
    // that outlives its use by the caller.
    static constexpr Query<ICoroutineRunner&()> kGetCoroutineRunner{"Coroutines_GetCoroutineRunner"};
  };

  struct RemoteConfig {
    template <class T>
    using Getter = Query<T(const std::string& key, T defaultValue)>;

    // Each type needs its own name: all these getters take two arguments and return a result, so
    // under a shared name the last one bound would replace the others.
    static constexpr Getter<std::string> kGetString{"RC_GetString"};
    static constexpr Getter<int> kGetInt{"RC_GetInt"};
    static constexpr Getter<int64_t> kGetLong{"RC_GetLong"};
    static constexpr Getter<float> kGetFloat{"RC_GetFloat"};
    static constexpr Getter<double> kGetDouble{"RC_GetDouble"};
    static constexpr Getter<bool> kGetBool{"RC_GetBool"};
    static constexpr Query<std::string()> kGetTestGroup{"RC_GetTestGroup"};
  };

  struct RemoteDocument {
    using Callback = std::function<void(const ValueMap& document)>;

    // The path and the callback arrive by reference, so a provider that answers after returning
    // must keep copies of them.
    static constexpr Query<void(const std::vector<std::string>& path, const Callback&, bool forceServerFetching)>
        kGetDoc{"RD_GetDoc"};
  };

  struct IPLocation {
    static constexpr Query<std::string()> kGetIPLocation{"IPL_GetIPLocation"};
  };
};

}  // namespace zv::sdk
