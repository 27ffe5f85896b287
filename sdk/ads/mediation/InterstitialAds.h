#pragma once

#include <string>

#include "sdk/ads/mediation/InterstitialGap.h"
#include "sdk/ads/mediation/LoadBackoff.h"
#include "sdk/core/runtime/Pipeline.h"
#include "services/ads/AdRecords.h"

namespace zv::sdk {

/// Keeps an interstitial loaded, shows it when the gap allows, and reports its life.
class InterstitialAds : public Trackable {
 public:
  explicit InterstitialAds(InterstitialGap& gap) : _gap(gap) {}

  /// Listens to the mediation service.
  void Subscribe();
  /// When the service is ready.
  void Start();

  /// A request that cannot be met is dropped, and the caller is told nothing.
  void ShowInterstitial(const std::string& impressionSource) { Request(impressionSource, _interstitialPipeline); }
  void ShowGaplessInterstitial(const std::string& impressionSource) {
    Request(impressionSource, _noTouchInterstitialPipeline);
  }
  static bool IsInterstitialReady();

  bool IsEnabled() const { return _isEnabled; }
  void EnableInterstitial();
  /// Requests and loads are ignored from now on; a loaded ad stays loaded.
  void DisableInterstitial() { _isEnabled = false; }

 private:
  void LoadInterstitial();
  void Request(const std::string& impressionSource, const Pipeline& pipeline);
  void Show();

  void OnInterstitialLoadedEvent(const services::AdDescription& ad);
  void OnInterstitialLoadFailedEvent(const services::AdFailure& failure);
  void OnInterstitialDisplayedEvent(const services::AdDescription& ad);
  void OnInterstitialAdRevenuePaidEvent(const services::AdDescription& ad);
  void OnInterstitialClickedEvent(const services::AdDescription& ad);
  void OnInterstitialHiddenEvent(const services::AdDescription& ad);
  void OnInterstitialAdFailedToDisplayEvent(const services::AdFailure& failure, const services::AdDescription& ad);

  InterstitialGap& _gap;
  LoadBackoff _backoff{[this] { LoadInterstitial(); }};
  Pipeline _interstitialPipeline;
  Pipeline _noTouchInterstitialPipeline;
  services::AdDescription _lastLoadedAd;
  std::string _impressionSource;
  bool _isEnabled = true;
};

}  // namespace zv::sdk
