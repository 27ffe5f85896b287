/*
 * Plays an ad service whose results come from a seeded stream. OnFetch fails or fills a load;
 * OnShow reports a failure in the next frame, or opens an ad there and leaves a routine to close
 * it. Each draw shifts the ones after it, so an added or moved draw changes what a seed produces.
 */
#include "tools/monkey/FlakyAds.h"

#include <fmt/core.h>

#include "engine/animation/Routine.h"

namespace zv::monkey {
namespace {

using services::AdFailure;
using services::AdFormat;

constexpr float kFailedLoadShare = 0.4f;
constexpr float kFailedShowShare = 0.25f;
constexpr float kClickShare = 0.1f;
constexpr float kLongestAdSeconds = 6;
constexpr float kSecondsToReward = 3;

const AdFailure kFailures[] = {
    {AdFailure::kNoAdsToShow, "No ads to show"},
    {AdFailure::kNoAdsFromServer, "No ads from the server"},
    {AdFailure::kNoConnection, "No connection"},
};

Routine EndLater(float seconds, std::function<void()> end) {
  // Unscaled time lets the ad end even while the game's time is slowed or stopped.
  co_await Wait::UnscaledSeconds(seconds);
  end();
}

}  // namespace

void FlakyAds::OnFetch(AdFormat format) {
  if (_dice.Value() < kFailedLoadShare) return FailLoad(format, kFailures[_dice.Int(0, std::size(kFailures))]);
  services::AdDescription ad;
  ad.auctionId = fmt::format("flaky-{}", ++_fillCount);
  ad.adUnit = ad.adNetwork = ad.instanceName = ad.instanceId = "flaky";
  ad.revenue = ad.lifetimeRevenue = 0.0;
  Fill(format, ad);
}

void FlakyAds::OnShow(AdFormat format) {
  if (_dice.Value() < kFailedShowShare) {
    const AdFailure failure = kFailures[_dice.Int(0, std::size(kFailures))];
    return NextFrame([this, failure] { FailShow(failure); });
  }
  const float seconds = _dice.Real(0.1f, kLongestAdSeconds);
  const bool isClicked = _dice.Value() < kClickShare;
  NextFrame([this, format, seconds, isClicked] {
    Open();
    if (isClicked) Click();
    Routine::Start(*this, EndLater(seconds, [this, format, seconds] {
      // The reward comes before the close. A rewarded ad of 2.9 s closes without one, an ad of 3 s
      // grants it.
      if (format == AdFormat::Rewarded && seconds >= kSecondsToReward) Grant();
      Close();
    }));
  });
}

}  // namespace zv::monkey
