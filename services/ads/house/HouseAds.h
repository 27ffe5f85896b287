#pragma once

#include "services/ads/LocalMediation.h"

namespace zv::services {

class AdCard;
class HouseBanner;

/// Ads for the collection's own games, drawn by the engine. They earn nothing and nothing leaves the device. With the
/// setting "ads" at "none", no load is ever filled.
class HouseAds final : public LocalMediation {
 public:
  void SetPausesGame(bool pausesGame) override { _pausesGame = pausesGame; }
  void LaunchTestSuite() override;

 private:
  void OnFetch(AdFormat format) override;
  void OnShow(AdFormat format) override;
  void OnBannerChanged(bool isOnScreen) override;

  void Listen(AdCard& card);
  void HoldGame(bool isHeld) const;

  Ref<HouseBanner> _banner;
  int _fillCount = 0;
  bool _pausesGame = false;
};

}  // namespace zv::services
