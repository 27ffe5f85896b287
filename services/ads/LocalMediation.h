#pragma once

#include <array>
#include <functional>

#include "services/ads/AdMediation.h"

namespace zv::services {

/// The book-keeping of a provider that lives in this process: what is loaded, what is showing, and which callback
/// follows which. A subclass says how a load turns out and puts the ads on screen.
class LocalMediation : public AdMediation, public Trackable {
 public:
  void Initialize(const std::string& appKey, const std::vector<std::string>& formats) override;
  /// Finds fault with a start that is missing, has no application key, or leaves out a format, and names what is
  /// loaded. The key itself is never logged.
  void ValidateIntegration() override;

  void LoadInterstitial() override { Fetch(AdFormat::Interstitial); }
  bool IsInterstitialReady() const override { return Loaded(AdFormat::Interstitial).has_value(); }
  void ShowInterstitial(const std::string& placement) override { Show(AdFormat::Interstitial, placement); }

  void LoadRewarded() override { Fetch(AdFormat::Rewarded); }
  bool IsRewardedReady() const override { return Loaded(AdFormat::Rewarded).has_value(); }
  void ShowRewarded(const std::string& placement) override { Show(AdFormat::Rewarded, placement); }

  void LoadBanner(BannerRequest) override { Fetch(AdFormat::Banner); }
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  bool IsBannerOnScreen() const { return _isBannerOnScreen; }
  bool IsShowingFullScreen() const { return _showing.has_value(); }

 protected:
  /// Called a frame after a load was asked for. Answer with Fill or FailLoad.
  virtual void OnFetch(AdFormat format) = 0;
  /// A full-screen ad begins. Answer with FailShow, or with Open and in the end Close.
  virtual void OnShow(AdFormat format) = 0;
  virtual void OnBannerChanged(bool /*isOnScreen*/) {}

  void Fill(AdFormat format, const AdDescription& ad);
  void FailLoad(AdFormat format, const AdFailure& failure);
  void ClickBanner();

  // The steps of the full-screen ad that is showing.
  void FailShow(const AdFailure& failure);
  void Open();
  void Click();
  void Grant();
  void Close();

  void NextFrame(std::function<void()> step);

 private:
  struct Showing {
    AdFormat format;
    AdDescription ad;
    AdPlacement placement;
  };

  void Fetch(AdFormat format);
  void Show(AdFormat format, const std::string& placement);
  void RefreshBanner();
  void RecordImpression(const AdDescription& ad, const std::string& placement);
  Callbacks& CallbacksOf(AdFormat format);
  FullScreenCallbacks& FullScreenCallbacksOf(AdFormat format);
  std::optional<AdDescription>& Loaded(AdFormat format) { return _loaded[static_cast<size_t>(format)]; }
  const std::optional<AdDescription>& Loaded(AdFormat format) const { return _loaded[static_cast<size_t>(format)]; }

  std::array<std::optional<AdDescription>, 3> _loaded;
  std::optional<Showing> _showing;
  std::vector<std::string> _formats;
  bool _isStarted = false;
  bool _hasAppKey = false;
  bool _isBannerDisplayed = false;
  bool _isBannerOnScreen = false;
};

}  // namespace zv::services
