/*
 * Runs the interstitial from load to close: service callbacks become SDK events and analytics, and
 * a request passes through one of two pipelines before the ad is shown. Subscribe attaches the
 * handlers, then Start asks for the first ad and sets up the pipelines. From there a closed ad or
 * a failed show asks for the next load, and a failed load is repeated through the backoff. The
 * enabled flag holds back requests and loads alike.
 */
#include "sdk/ads/mediation/InterstitialAds.h"

#include "sdk/ads/mediation/AdReports.h"
#include "sdk/ads/mediation/Mediation.h"
#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {
namespace {

using services::AdDescription;
using services::AdFailure;

constexpr TembrixAdType kType = TembrixAdType::INTERSTITIAL;

TembrixAdInfo InfoOf(const AdDescription& ad) { return TembrixIronSourceAdapter::ToAdInfo(kType, ad); }

// Runs when a pipeline turns a request down. If an ad is ready even so, the gap was the condition
// that failed. Readiness is the sole condition of the gapless pipeline, so its refusals normally
// send nothing here.
void ReportIfOnlyTheGapBlocked() {
  if (InterstitialAds::IsInterstitialReady()) TembrixSDK::SendSDKEvent(events::kAdIntGOpp);
}

}  // namespace

void InterstitialAds::Subscribe() {
  auto& callbacks = Mediation().interstitial;
  callbacks.Opened.Add(this, &InterstitialAds::OnInterstitialDisplayedEvent);
  callbacks.Clicked.Add(this, &InterstitialAds::OnInterstitialClickedEvent);
  callbacks.Closed.Add(this, &InterstitialAds::OnInterstitialHiddenEvent);
  callbacks.ShowSucceeded.Add(this, &InterstitialAds::OnInterstitialAdRevenuePaidEvent);
  callbacks.LoadFailed.Add(this, &InterstitialAds::OnInterstitialLoadFailedEvent);
  callbacks.Loaded.Add(this, &InterstitialAds::OnInterstitialLoadedEvent);
  callbacks.ShowFailed.Add(this, &InterstitialAds::OnInterstitialAdFailedToDisplayEvent);
}

void InterstitialAds::Start() {
  LoadInterstitial();
  // Added outside the loop, to this pipeline alone: the gapless one has to be able to show during
  // a gap.
  _interstitialPipeline.AddSuccessCondition([this] { return !_gap.IsInterstitialInGap(); });
  for (Pipeline* pipeline : {&_interstitialPipeline, &_noTouchInterstitialPipeline}) {
    pipeline->AddSuccessCondition(IsInterstitialReady)
        .AddFailCallback(ReportIfOnlyTheGapBlocked)
        .AddSuccessCallback([this] { Show(); })
        .SetRunRepeatedly();
  }
}

bool InterstitialAds::IsInterstitialReady() { return Mediation().IsInterstitialReady(); }

void InterstitialAds::EnableInterstitial() {
  // Loads only when the flag changes from off to on, so a repeated call does not ask for a second
  // ad.
  if (!std::exchange(_isEnabled, true)) LoadInterstitial();
}

void InterstitialAds::LoadInterstitial() {
  // A retry still waiting in the backoff also ends here once interstitials are disabled.
  if (!_isEnabled) return;
  TembrixSDK::SendSDKEvent(events::kInterstitialLoadRequested, TembrixAdInfo::New(kType));
  Mediation().LoadInterstitial();
  TembrixSDK::SendAnalyticEvent("AD_INT_LOAD_REQUESTED");
}

void InterstitialAds::Request(const std::string& impressionSource, const Pipeline& pipeline) {
  // Stored before the pipeline runs, because Show takes no argument and reads the source from this
  // field.
  _impressionSource = impressionSource;
  if (!_isEnabled) return;
  TembrixSDK::SendSDKEvent(events::kAdIntOpp);
  pipeline.Evaluate();
}

void InterstitialAds::Show() {
  // The last load report describes the coming ad. The conversion leaves the source unset, so it is
  // added here.
  TembrixAdInfo info = InfoOf(_lastLoadedAd);
  info.ImpressionSource = _impressionSource;
  TembrixSDK::SendSDKEvent(events::kAdIntStart, info);
  TembrixSDK::SendSDKEvent(events::kInterstitialJustBeforeStart);
  Mediation().ShowInterstitial(_impressionSource);
}

void InterstitialAds::OnInterstitialLoadedEvent(const AdDescription& ad) {
  _lastLoadedAd = ad;
  _backoff.Reset();
  ReportAdStep(events::kInterstitialLoaded, InfoOf(ad), "AD_INT_LOADED");
}

void InterstitialAds::OnInterstitialLoadFailedEvent(const AdFailure& failure) {
  _backoff.RetryLater();
  TembrixSDK::SendSDKEvent(events::kInterstitialLoadFailed, TembrixIronSourceAdapter::ToAdError(kType, failure));
  SendErrorEvent("AD_INT_REQ_ERROR", failure);
  CheckForNoFillError(failure, "AD_INT_NO_FILL");
}

void InterstitialAds::OnInterstitialDisplayedEvent(const AdDescription& ad) {
  ReportAdStep(events::kInterstitialDisplayed, InfoOf(ad), "AD_INT_DISPLAYED");
}

void InterstitialAds::OnInterstitialAdRevenuePaidEvent(const AdDescription& ad) {
  // A record that carries no revenue is not reported as paid.
  if (ad.revenue) ReportAdStep(events::kInterstitialRevenuePaid, InfoOf(ad), "AD_INT_REVENUE_PAID");
}

void InterstitialAds::OnInterstitialClickedEvent(const AdDescription& ad) {
  ReportAdStep(events::kInterstitialClicked, InfoOf(ad), "AD_INT_CLICKED");
}

void InterstitialAds::OnInterstitialHiddenEvent(const AdDescription& ad) {
  LoadInterstitial();
  // The gap timer restarts on kInterstitialHidden. NoteClosedAd then marks this gap as an
  // interstitial's, so that SetInterstitialGapDuration can change it while it runs.
  ReportAdStep(events::kInterstitialHidden, InfoOf(ad), "AD_INT_HIDDEN");
  _gap.NoteClosedAd(kType);
}

void InterstitialAds::OnInterstitialAdFailedToDisplayEvent(const AdFailure& failure, const AdDescription& ad) {
  // The gap timer listens for the hidden event, not for this failure, so a failed show does not
  // begin a new gap by itself.
  LoadInterstitial();
  AnnounceShowFailure(events::kInterstitialDisplayFailed, failure, InfoOf(ad));
  SendErrorEvent("AD_INT_SHOW_ERROR", failure, {{"adNetwork", ad.adNetwork}});
  CheckForNoFillError(failure, "AD_INT_NO_FILL");
}

}  // namespace zv::sdk
