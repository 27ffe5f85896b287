#pragma once

#include <optional>
#include <string>

#include "sdk/ads/mediation/InterstitialGap.h"
#include "sdk/ads/mediation/LoadBackoff.h"
#include "sdk/core/EventData.h"
#include "sdk/core/runtime/Pipeline.h"
#include "services/ads/AdRecords.h"

namespace zv::sdk {

/// Keeps a rewarded ad loaded, shows it on request, and answers every show with exactly one RewardedResult.
class RewardedAds : public Trackable {
 public:
  explicit RewardedAds(InterstitialGap& gap) : _gap(gap) {}

  /// Recalls the last ad of the previous run, and listens to the mediation service.
  void Subscribe();
  /// When the service is ready.
  void Start();

  /// Declined, as not rewarded, when no ad is ready, and within a second of start-up or of the last show.
  void ShowRewarded(const std::string& watchingFor);
  static bool IsRewardedReady();

 private:
  static void LoadRewarded();
  void Show();
  void Decline();
  TembrixAdInfo DescribeNextAd() const;

  void OnRewardedAdLoadedEvent(const services::AdDescription& ad);
  void OnRewardedAdLoadFailedEvent(const services::AdFailure& failure);
  void OnRewardedVideoAdUnavailable() { _backoff.RetryLater(); }
  void OnRewardedAdDisplayedEvent(const services::AdDescription& ad);
  void OnRewardedAdClickedEvent(const services::AdPlacement& placement, const services::AdDescription& ad);
  void OnRewardedAdRevenuePaidEvent(const services::AdPlacement& placement, const services::AdDescription& ad);
  void OnRewardedAdReceivedRewardEvent(const services::AdPlacement& placement, const services::AdDescription& ad);
  void OnRewardedAdHiddenEvent(const services::AdDescription& ad);
  void OnRewardedAdFailedToDisplayEvent(const services::AdFailure& failure, const services::AdDescription& ad);

  InterstitialGap& _gap;
  LoadBackoff _backoff{LoadRewarded};
  Timer _spamPreventTimer;
  Pipeline _rewardedPipeline;
  std::optional<services::AdDescription> _lastLoadedAd;
  std::string _requestedFor;
  /// Of the ad that is showing. Apart from `_requestedFor`, so that a dropped request cannot take its reward.
  RewardedResult _result;
};

}  // namespace zv::sdk
