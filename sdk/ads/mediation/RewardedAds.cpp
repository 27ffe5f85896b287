/*
 * Runs the rewarded ad from load to close and answers the player's request through the
 * kRewardedResulted event. A request goes through the pipeline to Show or Decline. Show opens a
 * fresh result, the Granted callback marks it as rewarded, and the Closed or ShowFailed callback
 * sends it out. Closing and failing also ask for the next ad, while a failed load is repeated
 * through the backoff.
 */
#include "sdk/ads/mediation/RewardedAds.h"

#include "sdk/ads/mediation/AdReports.h"
#include "sdk/ads/mediation/Mediation.h"
#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

using services::AdDescription;
using services::AdFailure;
using services::AdPlacement;
using TembrixIronSourceAdapter::ToAdInfo;

constexpr TembrixAdType kType = TembrixAdType::REWARDED;
constexpr float kSpamGuardSeconds = 1;
/// The service may have an ad ready before it has reported any load in this run.
constexpr std::string_view kLastLoadedAdKey = "IronSrcWorkAround_LastLoadedAdInfo";

}  // namespace

void RewardedAds::Subscribe() {
  // Recalled before the callbacks are attached, so that a load reported by the service cannot be
  // overwritten by the older, saved record.
  _lastLoadedAd = AdDescription::FromJson(UserData::Load(kLastLoadedAdKey, ""));

  auto& callbacks = Mediation().rewarded;
  callbacks.Opened.Add(this, &RewardedAds::OnRewardedAdDisplayedEvent);
  callbacks.Clicked.Add(this, &RewardedAds::OnRewardedAdClickedEvent);
  callbacks.Closed.Add(this, &RewardedAds::OnRewardedAdHiddenEvent);
  // Granted has two handlers: the first reports money and may skip the event, the second records
  // the reward whether or not there is revenue.
  callbacks.Granted.Add(this, &RewardedAds::OnRewardedAdRevenuePaidEvent);
  callbacks.Granted.Add(this, &RewardedAds::OnRewardedAdReceivedRewardEvent);
  callbacks.LoadFailed.Add(this, &RewardedAds::OnRewardedAdLoadFailedEvent);
  callbacks.Loaded.Add(this, &RewardedAds::OnRewardedAdLoadedEvent);
  // Loaded and Available share a handler, so either of them resets the backoff and renews the
  // saved description.
  callbacks.Available.Add(this, &RewardedAds::OnRewardedAdLoadedEvent);
  callbacks.ShowFailed.Add(this, &RewardedAds::OnRewardedAdFailedToDisplayEvent);
  callbacks.Unavailable.Add(this, &RewardedAds::OnRewardedVideoAdUnavailable);
}

void RewardedAds::Start() {
  LoadRewarded();
  // Started here and restarted by Show. After a show at 10 s, a request at 10.5 s is declined, and
  // one after 11 s depends on whether an ad is ready.
  _spamPreventTimer.SetDuration(kSpamGuardSeconds).Start();
  _rewardedPipeline.AddSuccessCondition([this] { return _spamPreventTimer.IsDone(); })
      .AddSuccessCondition(IsRewardedReady)
      .AddSuccessCallback([this] { Show(); })
      .AddFailCallback([this] { Decline(); })
      .SetRunRepeatedly();
}

void RewardedAds::ShowRewarded(const std::string& watchingFor) {
  // Set before the pipeline runs, because both Show and Decline read it. The opportunity event is
  // sent before the outcome is known, so declined requests count as well.
  _requestedFor = watchingFor;
  TembrixSDK::SendSDKEvent(events::kAdRewOpp);
  _rewardedPipeline.Evaluate();
}

bool RewardedAds::IsRewardedReady() { return Mediation().IsRewardedReady(); }

// Static and free of instance state, so the backoff can hold it as a plain function.
void RewardedAds::LoadRewarded() {
  TembrixSDK::SendSDKEvent(events::kRewardedLoadRequested, TembrixAdInfo::New(kType));
  Mediation().LoadRewarded();
  TembrixSDK::SendAnalyticEvent("AD_REW_LOAD_REQUESTED");
}

void RewardedAds::Show() {
  // Starts as not rewarded and is set before the service is called, so that its callbacks find
  // this show's result and not the last one's.
  _result = {_requestedFor, false};
  TembrixAdInfo info = DescribeNextAd();
  info.ImpressionSource = _result.placement;
  TembrixSDK::SendSDKEvent(events::kAdRewStart, info);
  TembrixSDK::SendSDKEvent(events::kRewardedJustBeforeStart);
  Mediation().ShowRewarded(_result.placement);
  _spamPreventTimer.Restart();
}

void RewardedAds::Decline() {
  // The caller waits for its answer whether or not an ad came.
  TembrixSDK::SendSDKEvent(events::kRewardedResulted, RewardedResult{_requestedFor, false});
}

// Without any known ad it still gives a usable record, with "NullAdInfo" as the network and zero
// revenue, so that the start event can be sent.
TembrixAdInfo RewardedAds::DescribeNextAd() const {
  if (_lastLoadedAd) return ToAdInfo(kType, *_lastLoadedAd);
  return {.AdType = kType, .Country = TembrixSDK::GetCountry(), .AdNetwork = "NullAdInfo", .Revenue = 0.0};
}

void RewardedAds::OnRewardedAdLoadedEvent(const AdDescription& ad) {
  _lastLoadedAd = ad;
  _backoff.Reset();
  // Saved for the next run, where Subscribe reads it back.
  UserData::Save(kLastLoadedAdKey, ad.ToJson());
  ReportAdStep(events::kRewardedLoaded, ToAdInfo(kType, ad), "AD_REW_LOADED");
}

void RewardedAds::OnRewardedAdLoadFailedEvent(const AdFailure& failure) {
  _backoff.RetryLater();
  TembrixSDK::SendSDKEvent(events::kRewardedLoadFailed, TembrixIronSourceAdapter::ToAdError(kType, failure));
  SendErrorEvent("AD_REW_REQ_ERROR", failure);
  CheckForNoFillError(failure, "AD_REW_NO_FILL");
}

void RewardedAds::OnRewardedAdDisplayedEvent(const AdDescription& ad) {
  ReportAdStep(events::kRewardedDisplayed, ToAdInfo(kType, ad), "AD_REW_DISPLAYED");
}

void RewardedAds::OnRewardedAdClickedEvent(const AdPlacement& placement, const AdDescription& ad) {
  ReportAdStep(events::kRewardedClicked, ToAdInfo(kType, ad, placement), "AD_REW_CLICKED");
}

void RewardedAds::OnRewardedAdRevenuePaidEvent(const AdPlacement& placement, const AdDescription& ad) {
  if (ad.revenue) ReportAdStep(events::kRewardedRevenuePaid, ToAdInfo(kType, ad, placement), "AD_REW_REVENUE_PAID");
}

void RewardedAds::OnRewardedAdReceivedRewardEvent(const AdPlacement& placement, const AdDescription& ad) {
  // Only marks the result; the answer goes out when the ad closes. After ShowRewarded("coins"), a
  // grant and then a close send {"coins", true}, and a close without a grant sends {"coins",
  // false}.
  _result.rewarded = true;
  TembrixSDK::SendSDKEvent(events::kRewardedReceivedReward, ToAdInfo(kType, ad, placement));
}

void RewardedAds::OnRewardedAdHiddenEvent(const AdDescription& ad) {
  LoadRewarded();
  // Taken out and cleared before any event is sent. A listener may ask for another show, and
  // clearing later would wipe the result of that one.
  const RewardedResult result = std::exchange(_result, {});
  TembrixAdInfo info = ToAdInfo(kType, ad);
  info.ImpressionSource = result.placement;
  // InterstitialGap may restart its timer on this event. It comes before the result, so the gap is
  // already running when the caller gets its answer.
  TembrixSDK::SendSDKEvent(events::kRewardedHidden, info);
  TembrixSDK::SendSDKEvent(events::kRewardedResulted, result);
  TembrixSDK::SendAnalyticEvent("AD_REW_HIDDEN");
  _gap.NoteClosedAd(kType);
}

void RewardedAds::OnRewardedAdFailedToDisplayEvent(const AdFailure& failure, const AdDescription& ad) {
  LoadRewarded();
  // Copied before the failure is announced, because a listener that starts a new show would
  // replace `_result`.
  const RewardedResult result = _result;
  AnnounceShowFailure(events::kRewardedDisplayFailed, failure, ToAdInfo(kType, ad));
  TembrixSDK::SendSDKEvent(events::kRewardedResulted, result);
  SendErrorEvent("AD_REW_SHOW_ERROR", failure, {{"adNetwork", ad.adNetwork}});
}

}  // namespace zv::sdk
