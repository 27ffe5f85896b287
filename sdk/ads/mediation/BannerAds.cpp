/*
 * Runs the banner: loading, showing, switching off and reporting, with a coloured backdrop behind
 * it. Two flags carry the state: whether banners are enabled, and whether one has been asked for;
 * the backdrop shows only when both are true. NoteScreenHeight must run before the backdrop is
 * first laid out, and Subscribe before Start, so that the first load's result is heard.
 */
#include "sdk/ads/mediation/BannerAds.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "sdk/ads/mediation/AdReports.h"
#include "sdk/ads/mediation/Mediation.h"
#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/utilities/ScreenSizeUtils.h"
#include "services/overlay/SortOrders.h"

namespace zv::sdk {
namespace {

using services::AdDescription;
using TembrixIronSourceAdapter::ToAdInfo;

constexpr TembrixAdType kType = TembrixAdType::BANNER;
constexpr float kBackdropHeight = ScreenSizeUtils::DPToPixels(50);
// Opaque magenta, which is hard to overlook when no colour is configured.
constexpr Color kMissingColor{1, 0, 1, 1};

bool ShowsAutomatically() { return SDKConfig::GetConfigSafe(SDKConfigKeys::BOOL_SHOW_BANNER_AUTOMATICALLY, true); }

}  // namespace

void BannerAds::NoteScreenHeight() { _screenResolutionHeight = Screen::Height(); }

void BannerAds::Subscribe(GameObject& wrapper) {
  auto& callbacks = Mediation().banner;
  callbacks.Clicked.Add(this, &BannerAds::OnBannerAdClickedEvent);
  // A load has two listeners: one for its revenue, which may be missing, and one for the load
  // itself.
  callbacks.Loaded.Add(this, &BannerAds::OnBannerAdRevenuePaidEvent);
  callbacks.Loaded.Add(this, &BannerAds::OnBannerAdLoadedEvent);
  callbacks.LoadFailed.Add(this, &BannerAds::OnBannerAdLoadFailedEvent);

  GameObject& canvas = ui::CanvasNode(wrapper, "Canvas", services::sort_order::kBannerBackdrop);
  _backdrop = ui::Node(canvas, "BannerBackdrop")
                  .Add<Image>(SDKConfig::GetConfigSafe(SDKConfigKeys::COLOR_BANNER_BACKGROUND_COLOR, kMissingColor));
  Screen::Resized().Add(this, &BannerAds::RefreshBackdrop);
  RefreshBackdrop();
}

void BannerAds::Start() {
  LoadBanner();
  if (_isEnabled && ShowsAutomatically()) ShowBanner();
}

void BannerAds::ShowBanner() {
  // Only the change from hidden to shown reaches the service; a repeated call merely refreshes the
  // backdrop.
  if (!std::exchange(_bannerShown, true)) Mediation().DisplayBanner();
  RefreshBackdrop();
}

void BannerAds::HideBanner() {
  if (std::exchange(_bannerShown, false)) Mediation().HideBanner();
  RefreshBackdrop();
}

void BannerAds::EnableBanner() {
  // The flag must be set before LoadBanner, which does nothing while banners are disabled.
  if (std::exchange(_isEnabled, true)) return;
  LoadBanner();
  if (ShowsAutomatically()) Mediation().DisplayBanner();
  RefreshBackdrop();
}

void BannerAds::DisableBanner() {
  if (!std::exchange(_isEnabled, false)) return;
  // Hides first, which also clears the shown flag, so a later ShowBanner counts as a change again.
  HideBanner();
  Mediation().DestroyBanner();
}

void BannerAds::LoadBanner() const {
  if (!_isEnabled) return;
  // Announced before the request, so that it precedes any result.
  TembrixSDK::SendSDKEvent(events::kBannerLoadRequested, TembrixAdInfo::New(kType));
  Mediation().LoadBanner({.isAdaptive = true});
  TembrixSDK::SendAnalyticEvent("AD_BANNER_LOAD_REQUESTED");
}

void BannerAds::RefreshBackdrop() {
  // The switches work before Subscribe has made the backdrop. The flags are kept, and Subscribe's
  // own refresh catches up with them.
  if (!_backdrop) return;
  const bool isVisible = _isEnabled && _bannerShown;
  _backdrop->Object().SetActive(isVisible);
  if (!isVisible) return;

  _bannerNoScaledHeight = kBackdropHeight;
  // Equals kBackdropHeight while the screen has the height that NoteScreenHeight saw.
  _bannerHeight = Screen::Height() / _screenResolutionHeight * kBackdropHeight;
  // Rounds up to a whole pixel: 131.25 becomes 132, and the row is placed with 66 and 132.
  const float height = std::ceil(_bannerHeight);
  _backdrop->GetRect().SetPlace(Place::BottomRow(height / 2, height));
}

void BannerAds::OnBannerAdRevenuePaidEvent(const AdDescription& ad) {
  // A load without a revenue is reported by OnBannerAdLoadedEvent alone.
  if (!ad.revenue) return;
  const TembrixAdInfo info = ToAdInfo(kType, ad);
  TembrixSDK::SendSDKEvent(events::kAdBannerStart, info);
  ReportAdStep(events::kBannerRevenuePaid, info, "AD_BANNER_REVENUE_PAID_EVENT");
}

void BannerAds::OnBannerAdLoadedEvent(const AdDescription& ad) {
  ReportAdStep(events::kBannerLoaded, ToAdInfo(kType, ad), "AD_BANNER_LOADED");
}

void BannerAds::OnBannerAdLoadFailedEvent(const services::AdFailure& failure) {
  _backoff.RetryLater();
  TembrixSDK::SendSDKEvent(events::kBannerLoadFailed, TembrixIronSourceAdapter::ToAdError(kType, failure));
  // The same event goes out a second time without data, next to the form that carries the error.
  TembrixSDK::SendSDKEvent(events::kBannerLoadFailed);
  SendErrorEvent("AD_BANNER_REQ_ERROR", failure);
}

void BannerAds::OnBannerAdClickedEvent(const AdDescription& ad) {
  ReportAdStep(events::kBannerClicked, ToAdInfo(kType, ad), "AD_BANNER_CLICKED");
}

}  // namespace zv::sdk
