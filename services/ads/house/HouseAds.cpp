/*
 * Plays the part of an ad network with the game's own promotions. A fetch is answered on the spot,
 * with a fill or a failure; a show holds the game, opens an AdCard and passes the card's events on
 * to the mediation base class until the card is dismissed.
 */
#include "services/ads/house/HouseAds.h"

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "services/Services.h"
#include "services/ads/house/AdCard.h"
#include "services/ads/house/HouseBanner.h"
#include "services/dialogs/Dialogs.h"

namespace zv::services {
namespace {

const char* UnitOf(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  return format == AdFormat::Rewarded ? "rewarded_video" : "interstitial";
}

}  // namespace

void HouseAds::OnFetch(AdFormat format) {
  if (Settings::GetString("ads") == "none") return FailLoad(format, {AdFailure::kNoAdsToShow, "No ads to show"});

  AdDescription ad;
  // One counter serves all formats, so ids do not repeat within this object: house-1, house-2 and
  // so on.
  ad.auctionId = fmt::format("house-{}", ++_fillCount);
  ad.adUnit = UnitOf(format);
  ad.adNetwork = ad.instanceName = ad.instanceId = "house";
  ad.revenue = ad.lifetimeRevenue = 0.0;
  ad.precision = "exact";
  Fill(format, ad);
}

void HouseAds::OnShow(AdFormat format) {
  HoldGame(true);
  const Ref<AdCard> card = AdCard::Open(format, Promotions::Next());
  // The opening is reported a frame later, and the card is listened to only after that, so no
  // click, reward or closing can be reported before it.
  NextFrame([this, card] {
    Open();
    Listen(*card);
  });
}

void HouseAds::Listen(AdCard& card) {
  card.Clicked.Add(this, [this] { Click(); });
  card.RewardEarned.Add(this, [this] { Grant(); });
  card.Dismissed.AddOnce(this, [this, &card] {
    // Stops a tap on the picture from counting as a click once the ad is dismissed.
    card.Clicked.RemoveAll(this);
    card.Close();
    HoldGame(false);
    Close();
  });
}

void HouseAds::HoldGame(bool isHeld) const {
  // A release passes false whatever _pausesGame says, so a change of that setting during an ad
  // cannot leave the game frozen or silent.
  Time::SetFrozen(isHeld && _pausesGame);
  Audio::SetPaused(isHeld && _pausesGame);
}

void HouseAds::OnBannerChanged(bool isOnScreen) {
  if (!isOnScreen) return _banner->Object().Destroy();
  _banner = HouseBanner::Open();
  _banner->Clicked.Add(this, [this] { ClickBanner(); });
}

void HouseAds::LaunchTestSuite() {
  const auto state = [](bool isReady) { return isReady ? "ready" : "not loaded"; };
  Services::Get<Dialogs>().Tell("House ads",
                                fmt::format("Interstitial: {}\nRewarded: {}\nBanner: {}", state(IsInterstitialReady()),
                                            state(IsRewardedReady()), IsBannerOnScreen() ? "showing" : "not showing"),
                                "OK");
}

}  // namespace zv::services
