/*
 * Brings the mediation service up in stages and connects it to the SDK's facade. EarlyBinder binds
 * placeholders and the on/off switches, Init waits for the tracking-permission result and then
 * creates the wrapper object, and OnCreate subscribes, configures and initializes the service.
 * When the service reports back, OnSdkInitialized starts the ad formats and BindFunctions puts the
 * real operations behind the facade. All stages share one State, which holds the formats and the
 * gap between ads. Consent runs alongside: it starts as refused and is raised by ApplyConsent.
 */
#include "sdk/ads/TembrixIronSource.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "sdk/ads/mediation/AppWiseUserId.h"
#include "sdk/ads/mediation/BannerAds.h"
#include "sdk/ads/mediation/InterstitialAds.h"
#include "sdk/ads/mediation/Mediation.h"
#include "sdk/ads/mediation/Placeholders.h"
#include "sdk/ads/mediation/RewardedAds.h"
#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

using Queries = SDKQuery::Mediation;

/// What each ad network is told about the audience: it is not children.
constexpr std::pair<const char*, const char*> kAudienceMetadata[] = {
    {"VantorAds_coppa", "false"},
    {"Vungle_coppa", "false"},
    {"Pangle_COPPA", "0"},
    {"Meta_Mixed_Audience", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"AppLovin_AgeRestrictedUser", "false"},
};

}  // namespace

/// Exists before the wrapper's object does, for the switches' sake.
struct TembrixIronSource::State {
  // Declared first because both formats below take a reference to it, and members are constructed
  // in the order of declaration.
  InterstitialGap gap;
  InterstitialAds interstitial{gap};
  RewardedAds rewarded{gap};
  BannerAds banner;
  // The starting point of the time that OnSdkInitialized reports.
  double bindTime = Time::Realtime();
  Ref<TembrixIronSource> wrapper;
};

AppLocal<TembrixIronSource::State> TembrixIronSource::_state;

void TembrixIronSource::EarlyBinder() {
  BindMediationPlaceholders();
  BannerAds& banner = _state->banner;
  // The switches hold references into State, not into the wrapper, so they work before the wrapper
  // exists. A format switched off early stays off when it is started later.
  FunctionBinder::Bind(Queries::kEnableBannerAds, [&banner] { banner.EnableBanner(); });
  FunctionBinder::Bind(Queries::kDisableBannerAds, [&banner] { banner.DisableBanner(); });
  FunctionBinder::Bind(Queries::kAreBannerAdsDisabled, [&banner] { return !banner.IsEnabled(); });
  InterstitialAds& interstitial = _state->interstitial;
  FunctionBinder::Bind(Queries::kEnableInterstitialAds, [&interstitial] { interstitial.EnableInterstitial(); });
  FunctionBinder::Bind(Queries::kDisableInterstitialAds, [&interstitial] { interstitial.DisableInterstitial(); });
  FunctionBinder::Bind(Queries::kAreInterstitialAdsDisabled, [&interstitial] { return !interstitial.IsEnabled(); });
}

void TembrixIronSource::Init() {
  _state->banner.NoteScreenHeight();
  FunctionBinder::Bind(Queries::kGetBannerHeight, [](bool scaled) { return _state->banner.Height(scaled); });
  TembrixSDK::DoIfOrWhenOccured(events::kInternalAttResulted, [] {
    // The check keeps a repeated call from adding a second wrapper, which would subscribe and
    // initialize the service again.
    if (!_state->wrapper) _state->wrapper = Scene::Root().AddChild("TembrixIronSource").Add<TembrixIronSource>();
  });
}

std::string TembrixIronSource::IronSrcAppKey() {
  return SDKConfig::GetConfig<std::string>(SDKConfigKeys::STR_IRON_SRC_APP_KEY_ANDROID);
}

void TembrixIronSource::OnCreate() {
  services::AdMediation& mediation = Mediation();
  // Subscriptions come before Initialize at the end, so that no callback of the service is missed.
  _state->rewarded.Subscribe();
  _state->interstitial.Subscribe();
  _state->banner.Subscribe(Object());
  mediation.Initialized.AddOnce(this, [] { OnSdkInitialized(); });
  mediation.ImpressionRecorded.Add(this, [](const services::AdImpression& impression) {
    TembrixSDK::SendSDKEvent(events::kImpressionDataReady,
                             TembrixIronSourceAdapter::ConvertToTembrixAdImpressionData(impression));
  });

  // The key is absent in a normal run, and false is then the answer.
  if (UserData::Load(kTestSuiteStatusKey, false)) mediation.SetMetadata("is_test_suite", "enable");
  mediation.SetMetadata("is_child_directed", "false");
  _state->gap.ReadConfiguration();

  const std::string userId = AppWiseUserId();
  mediation.SetPausesGame(true);
  mediation.SetUserId(userId);
  // Refused until the player agrees. These two lines must stay above the wait for consent: if
  // consent has been announced already, ApplyConsent may run at once, and a later false would undo
  // it.
  mediation.SetConsent(false);
  mediation.SetAdQualityConsent(false);
  TembrixSDK::DoIfOrWhenOccured(events::kConsentAccepted, &ApplyConsent);

  // Both services get the same user id, so it is fetched once above.
  mediation.InitializeAdQuality(IronSrcAppKey(), userId);
  mediation.Initialize(IronSrcAppKey(), {"rewardedvideo", "interstitial", "banner"});
}

void TembrixIronSource::OnPause(bool isPaused) { Mediation().SetApplicationPaused(isPaused); }

// Tells the networks about the audience before it grants consent. It uses no wrapper object, so it
// can be handed over as a plain function.
void TembrixIronSource::ApplyConsent() {
  services::AdMediation& mediation = Mediation();
  for (const auto& [key, value] : kAudienceMetadata) mediation.SetMetadata(key, value);
  mediation.SetConsent(true);
  mediation.SetAdQualityConsent(true);
  mediation.UseManualRewardedLoading();
}

void TembrixIronSource::OnSdkInitialized() {
  // Seconds become whole milliseconds, with the rest cut off: bound at 1.5 s and ready at 4.25 s
  // gives 2750.
  const auto elapsed = static_cast<int64_t>((Time::Realtime() - _state->bindTime) * 1000);
  TembrixSDK::SendAnalyticEvent("AD_MED_SDK_INITIALIZED", {{"elapsedMilliseconds", elapsed}});

  // The formats and the gap start before BindFunctions, so the facade cannot reach a format that
  // has not been started.
  _state->rewarded.Start();
  _state->interstitial.Start();
  _state->banner.Start();
  _state->gap.Start();
  BindFunctions();
  // Covers both orders of arrival: the remote configuration may be complete before the mediation
  // service is ready, or after it.
  TembrixSDK::DoIfOrWhenOccured(events::kFetchingCompleted, &_state->gap, &InterstitialGap::OnRCFetchCompleted);
  // Comes last, so that whoever hears it finds the real operations bound.
  TembrixSDK::SendSDKEvent(events::kMediationSdkInitialized);
}

// Takes over from the placeholders of EarlyBinder. The on/off switches are not bound again, since
// they already act on the real formats.
void TembrixIronSource::BindFunctions() {
  FunctionBinder::Bind(Queries::kShowInterstitialAd,
                       [](const std::string& source) { _state->interstitial.ShowInterstitial(source); });
  FunctionBinder::Bind(Queries::kShowGaplessInterstitialAd,
                       [](const std::string& source) { _state->interstitial.ShowGaplessInterstitial(source); });
  FunctionBinder::Bind(Queries::kShowRewardedAd,
                       [](const std::string& watchingFor) { _state->rewarded.ShowRewarded(watchingFor); });
  FunctionBinder::Bind(Queries::kShowBannerField, [] { _state->banner.ShowBanner(); });
  FunctionBinder::Bind(Queries::kHideBannerField, [] { _state->banner.HideBanner(); });
  FunctionBinder::Bind(Queries::kIsInterstitialAdReady, InterstitialAds::IsInterstitialReady);
  FunctionBinder::Bind(Queries::kIsRewardedAdReady, RewardedAds::IsRewardedReady);

  // Every gap operation acts on the one object that the interstitial and rewarded ads also share,
  // so a changed duration holds for both.
  InterstitialGap& gap = _state->gap;
  FunctionBinder::Bind(Queries::kIsInterstitialAdInGap, [&gap] { return gap.IsInterstitialInGap(); });
  FunctionBinder::Bind(Queries::kSetInterstitialGapTimerDuration,
                       [&gap](int seconds) { gap.SetInterstitialGapDuration(seconds); });
  FunctionBinder::Bind(Queries::kSetInterstitialAfterRewardedGapDuration,
                       [&gap](int seconds) { gap.SetInterstitialGapDurationAfterRewarded(seconds); });
  FunctionBinder::Bind(Queries::kGetInterstitialGapTimerDuration, [&gap] { return gap.Duration(); });
  FunctionBinder::Bind(Queries::kGetInterstitialAfterRewardedGapDuration,
                       [&gap] { return gap.DurationAfterRewarded(); });
}

}  // namespace zv::sdk
