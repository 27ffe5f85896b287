#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/ads/AdRecords.h"

namespace zv::services {

/// The banner is a strip at the bottom of the safe area.
struct BannerRequest {
  bool isAdaptive = false;  ///< As wide as the screen, in place of the standard 320 dp.
};

/// The service that finds, loads and shows ads. Its callbacks come on the main thread, and never from inside the call
/// that caused them.
class AdMediation {
 public:
  /// A load ends in Loaded or LoadFailed.
  struct Callbacks {
    Event<const AdDescription&> Loaded;
    Event<const AdFailure&> LoadFailed;
  };
  struct BannerCallbacks : Callbacks {
    Event<const AdDescription&> Clicked;
  };
  /// A show is ShowFailed alone, or runs from Opened to Closed. Either way the loaded ad is used up.
  struct FullScreenCallbacks : Callbacks {
    Event<const AdDescription&> Opened;
    Event<const AdDescription&> Closed;
    Event<const AdFailure&, const AdDescription&> ShowFailed;
  };
  struct InterstitialCallbacks : FullScreenCallbacks {
    Event<const AdDescription&> ShowSucceeded;
    Event<const AdDescription&> Clicked;
  };
  struct RewardedCallbacks : FullScreenCallbacks {
    /// An ad came or went without a load having been asked for.
    Event<const AdDescription&> Available;
    Event<> Unavailable;
    Event<const AdPlacement&, const AdDescription&> Clicked;
    Event<const AdPlacement&, const AdDescription&> Granted;
  };

  Event<> Initialized;
  Event<const AdImpression&> ImpressionRecorded;
  BannerCallbacks banner;
  InterstitialCallbacks interstitial;
  RewardedCallbacks rewarded;

  virtual ~AdMediation() = default;

  // What ad networks are told before Initialize. A provider that talks to no network can ignore all of these.
  virtual void SetMetadata(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void SetUserId(const std::string& /*userId*/) {}
  virtual void SetConsent(bool /*isGiven*/) {}
  virtual void SetAdQualityConsent(bool /*isGiven*/) {}
  /// Starts the module that watches the networks' ads for bad content. It logs errors only.
  virtual void InitializeAdQuality(const std::string& /*appKey*/, const std::string& /*userId*/) {}
  /// No rewarded ad is loaded unless Load asks for it.
  virtual void UseManualRewardedLoading() {}
  virtual void SetApplicationPaused(bool /*isPaused*/) {}
  /// Opens the provider's own screen for checking its set-up.
  virtual void LaunchTestSuite() = 0;
  /// Checks the provider's set-up and logs what it finds: a warning for each fault, else one line that all is well.
  virtual void ValidateIntegration() = 0;

  /// Whether the game stands still and silent while a full-screen ad shows.
  virtual void SetPausesGame(bool pausesGame) = 0;
  /// `formats` are among "rewardedvideo", "interstitial" and "banner". A failure is not reported. Loads that were
  /// asked for earlier are dropped.
  virtual void Initialize(const std::string& appKey, const std::vector<std::string>& formats) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  virtual void LoadBanner(BannerRequest request) = 0;
  /// The banner is on screen while it is both loaded and displayed, in whichever order that comes about.
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace zv::services
