#pragma once

#include "engine/core/Random.h"
#include "services/ads/LocalMediation.h"

namespace zv::monkey {

/// An ad network on a bad day: loads fail often, a show may fail, and an ad that opens stays for a random while,
/// sometimes too short for its reward. It draws nothing, so the game goes on behind it.
class FlakyAds final : public services::LocalMediation {
 public:
  explicit FlakyAds(uint64_t seed) : _dice(seed) {}

  void SetMetadata(const std::string&, const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetPausesGame(bool) override {}
  void LaunchTestSuite() override {}

 private:
  void OnFetch(services::AdFormat format) override;
  void OnShow(services::AdFormat format) override;

  RandomStream _dice;
  int _fillCount = 0;
};

}  // namespace zv::monkey
