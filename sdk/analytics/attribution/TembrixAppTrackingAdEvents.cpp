/*
 * Turns the SDK's ad events into ad events of the design analytics service. InitGAnalyticsTracking
 * registers a listener for each event name, and the listener carries the action that it stands
 * for. When the event comes, Send translates the ad type, adds network and placement and hands
 * everything to the service. Nothing is stored here between two events.
 */
#include "sdk/ads/TembrixAdError.h"
#include "sdk/analytics/attribution/TembrixAppTracking.h"
#include "sdk/core/TembrixSDK.h"
#include "services/Services.h"
#include "services/analytics/DesignAnalyticsService.h"

namespace zv::sdk {
namespace {

using services::AdEvent;
using Names = std::initializer_list<events::Name>;

AdEvent::Type GetGAAdType(TembrixAdType type) {
  switch (type) {
    case TembrixAdType::BANNER:
      return AdEvent::Type::Banner;
    case TembrixAdType::REWARDED:
      return AdEvent::Type::RewardedVideo;
    case TembrixAdType::INTERSTITIAL:
      return AdEvent::Type::Interstitial;
  }
  return AdEvent::Type::Undefined;
}

AdEvent::Error GetGAAdErrorType(TembrixAdErrorType type) {
  switch (type) {
    case TembrixAdErrorType::NoFill:
      return AdEvent::Error::NoFill;
    case TembrixAdErrorType::NoConnection:
      return AdEvent::Error::Offline;
    case TembrixAdErrorType::Custom:
      return AdEvent::Error::Unknown;
  }
  return AdEvent::Error::Undefined;
}

void Send(AdEvent::Action action, const TembrixAdInfo& ad, std::optional<AdEvent::Error> error = std::nullopt) {
  // A reward is reported as rewarded video whatever type the ad info names; for other actions the
  // type is looked up.
  const auto type = action == AdEvent::Action::RewardReceived ? AdEvent::Type::RewardedVideo : GetGAAdType(ad.AdType);
  services::Services::Get<services::DesignAnalyticsService>().SendAdEvent(
      {action, type, ad.AdNetwork, ad.AdPlacement, error});
}

void ReportSteps(AdEvent::Action action, Names names) {
  for (const events::Name name : names) {
    // The action is captured by value because the listener outlives this call.
    TembrixSDK::AddListener(name, [action](const TembrixAdInfo& ad) { Send(action, ad); });
  }
}

void ReportFailures(AdEvent::Action action, Names names) {
  for (const events::Name name : names) {
    TembrixSDK::AddListener(name, [action](const TembrixAdError& failure) {
      Send(action, failure.AdInfo, GetGAAdErrorType(failure.AdErrorType));
    });
  }
}

}  // namespace

void TembrixAppTracking::InitGAnalyticsTracking() {
  using namespace events;
  using Action = AdEvent::Action;
  ReportSteps(Action::Request, {kBannerLoadRequested, kRewardedLoadRequested, kInterstitialLoadRequested});
  ReportSteps(Action::Loaded, {kBannerLoaded, kRewardedLoaded, kInterstitialLoaded});
  // Banners are missing here and among the failed displays, so they report requests, loads, clicks
  // and failed loads, but no show.
  ReportSteps(Action::Show, {kRewardedDisplayed, kInterstitialDisplayed});
  ReportSteps(Action::Clicked, {kBannerClicked, kRewardedClicked, kInterstitialClicked});
  ReportSteps(Action::RewardReceived, {kRewardedReceivedReward});
  // Failed loads go out with the action Undefined, so it is the error field that says what
  // happened.
  ReportFailures(Action::Undefined, {kBannerLoadFailed, kRewardedLoadFailed, kInterstitialLoadFailed});
  ReportFailures(Action::FailedShow, {kRewardedDisplayFailed, kInterstitialDisplayFailed});
}

}  // namespace zv::sdk
