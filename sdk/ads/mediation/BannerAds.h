#pragma once

#include "engine/ui/Image.h"
#include "sdk/ads/mediation/LoadBackoff.h"
#include "services/ads/AdRecords.h"

namespace zv::sdk {

/// Loads and shows the banner, on a plain strip that holds its place while no ad fills it.
class BannerAds : public Trackable {
 public:
  /// The height at start-up, against which the strip is scaled when the screen changes.
  void NoteScreenHeight();
  /// Listens to the mediation service, and builds the strip below `wrapper`.
  void Subscribe(GameObject& wrapper);
  /// When the service is ready.
  void Start();

  void ShowBanner();
  void HideBanner();
  /// The strip's height; -1 until it has been shown.
  float Height(bool scaled) const { return scaled ? _bannerHeight : _bannerNoScaledHeight; }

  bool IsEnabled() const { return _isEnabled; }
  /// Brings the banner back, but not its strip: that takes ShowBanner.
  void EnableBanner();
  void DisableBanner();

 private:
  void LoadBanner() const;
  void RefreshBackdrop();

  void OnBannerAdRevenuePaidEvent(const services::AdDescription& ad);
  void OnBannerAdLoadedEvent(const services::AdDescription& ad);
  void OnBannerAdLoadFailedEvent(const services::AdFailure& failure);
  void OnBannerAdClickedEvent(const services::AdDescription& ad);

  LoadBackoff _backoff{[this] { LoadBanner(); }};
  Ref<Image> _backdrop;
  float _screenResolutionHeight = 1;
  float _bannerHeight = -1;
  float _bannerNoScaledHeight = -1;
  bool _isEnabled = true;
  bool _bannerShown = false;
};

}  // namespace zv::sdk
