/*
 * Tracks which ads are loaded, which full-screen ad is showing and whether the banner is up, and
 * raises the matching callbacks. A load waits a frame, goes to the subclass through OnFetch and
 * comes back by Fill or FailLoad. A show moves the loaded ad into `_showing` and calls OnShow,
 * after which the subclass drives it with Open and Close, or ends it with FailShow. Banner changes
 * end in RefreshBanner, which compares the new state with the last one.
 */
#include "services/ads/LocalMediation.h"

#include <algorithm>

#include "engine/animation/Routine.h"
#include "engine/core/Log.h"

namespace zv::services {
namespace {

constexpr int kAnotherAdIsShowing = 1;
constexpr const char* kRewardName = "Reward";

// Takes the step by value, so that the coroutine's frame owns it across the wait.
Routine RunNextFrame(std::function<void()> step) {
  co_await Wait::NextFrame();
  step();
}

}  // namespace

void LocalMediation::Initialize(const std::string& appKey, const std::vector<std::string>& formats) {
  _isStarted = true;
  _hasAppKey = !appKey.empty();
  _formats = formats;
  NextFrame([this] { Initialized.Raise(); });
}

void LocalMediation::ValidateIntegration() {
  if (!_isStarted) return Log::Warning("Ad integration: the mediation has not been started");
  bool isSound = true;
  const auto fault = [&isSound](std::string_view what) {
    isSound = false;
    Log::Warning("Ad integration: {}", what);
  };
  if (!_hasAppKey) fault("the application key is empty");
  for (const std::string_view format : {"rewardedvideo", "interstitial", "banner"}) {
    if (std::find(_formats.begin(), _formats.end(), format) == _formats.end())
      fault(fmt::format("\"{}\" was not started", format));
  }
  const auto state = [this](AdFormat format) { return Loaded(format) ? "loaded" : "not loaded"; };
  const std::string loads = fmt::format("interstitial {}, rewarded {}, banner {}", state(AdFormat::Interstitial),
                                        state(AdFormat::Rewarded), state(AdFormat::Banner));
  Log::Info("Ad integration: {}; {}", isSound ? "verified" : "faults found", loads);
}

void LocalMediation::NextFrame(std::function<void()> step) { Routine::Start(*this, RunNextFrame(std::move(step))); }

void LocalMediation::Fetch(AdFormat format) {
  // A load asked for before Initialize is dropped without a callback.
  if (_isStarted) NextFrame([this, format] { OnFetch(format); });
}

void LocalMediation::Fill(AdFormat format, const AdDescription& ad) {
  // Stored before the callback, so that a handler of Loaded already finds the ad ready.
  Loaded(format) = ad;
  CallbacksOf(format).Loaded.Raise(ad);
  RefreshBanner();
}

void LocalMediation::FailLoad(AdFormat format, const AdFailure& failure) {
  CallbacksOf(format).LoadFailed.Raise(failure);
}

void LocalMediation::Show(AdFormat format, const std::string& placement) {
  // Takes the ad out even when the show is then refused because another is on, so a new load is
  // needed either way.
  const std::optional<AdDescription> ad = std::exchange(Loaded(format), std::nullopt);
  if (ad && !_showing) {
    // Must be set before OnShow, since Open, Click, Grant, Close and FailShow read it and throw
    // when it is empty.
    _showing = Showing{format, *ad, {placement, kRewardName, 1}};
    OnShow(format);
    return;
  }
  const AdFailure failure = ad ? AdFailure{kAnotherAdIsShowing, "Another ad is showing"}
                               : AdFailure{AdFailure::kNoAdsToShow, "No ad is loaded"};
  NextFrame([=, this] { FullScreenCallbacksOf(format).ShowFailed.Raise(failure, ad.value_or(AdDescription{})); });
}

void LocalMediation::FailShow(const AdFailure& failure) {
  const Showing failed = std::exchange(_showing, std::nullopt).value();
  FullScreenCallbacksOf(failed.format).ShowFailed.Raise(failure, failed.ad);
}

void LocalMediation::Open() {
  const Showing& showing = _showing.value();
  FullScreenCallbacksOf(showing.format).Opened.Raise(showing.ad);
  RecordImpression(showing.ad, showing.placement.name);
  if (showing.format == AdFormat::Interstitial) interstitial.ShowSucceeded.Raise(showing.ad);
}

void LocalMediation::Click() {
  const Showing& showing = _showing.value();
  if (showing.format == AdFormat::Rewarded) {
    rewarded.Clicked.Raise(showing.placement, showing.ad);
  } else {
    interstitial.Clicked.Raise(showing.ad);
  }
}

void LocalMediation::Grant() { rewarded.Granted.Raise(_showing.value().placement, _showing->ad); }

void LocalMediation::Close() {
  // Cleared before Closed is raised, so that a handler can start the next show at once.
  const Showing closed = std::exchange(_showing, std::nullopt).value();
  FullScreenCallbacksOf(closed.format).Closed.Raise(closed.ad);
}

void LocalMediation::DisplayBanner() {
  _isBannerDisplayed = true;
  RefreshBanner();
}

void LocalMediation::HideBanner() {
  _isBannerDisplayed = false;
  RefreshBanner();
}

void LocalMediation::DestroyBanner() {
  Loaded(AdFormat::Banner).reset();
  HideBanner();
}

void LocalMediation::ClickBanner() { banner.Clicked.Raise(Loaded(AdFormat::Banner).value()); }

void LocalMediation::RefreshBanner() {
  const std::optional<AdDescription>& ad = Loaded(AdFormat::Banner);
  const bool isOnScreen = ad && _isBannerDisplayed;
  // Stops here when nothing changed: displaying a loaded banner twice gives one OnBannerChanged
  // and one impression.
  if (std::exchange(_isBannerOnScreen, isOnScreen) == isOnScreen) return;
  OnBannerChanged(isOnScreen);
  // Copies the ad, since the slot may be emptied or refilled before the next frame.
  if (isOnScreen) NextFrame([this, shown = *ad] { RecordImpression(shown, ""); });
}

void LocalMediation::RecordImpression(const AdDescription& ad, const std::string& placement) {
  ImpressionRecorded.Raise({ad, placement, std::nullopt, ad.ToJson()});
}

AdMediation::Callbacks& LocalMediation::CallbacksOf(AdFormat format) {
  // The banner must be ruled out first, as FullScreenCallbacksOf gives the interstitial's
  // callbacks for any format but Rewarded.
  if (format == AdFormat::Banner) return banner;
  return FullScreenCallbacksOf(format);
}

AdMediation::FullScreenCallbacks& LocalMediation::FullScreenCallbacksOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return rewarded;
  return interstitial;
}

}  // namespace zv::services
