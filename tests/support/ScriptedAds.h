#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/ads/LocalMediation.h"

namespace zv::test {

/// An ad provider that draws nothing and does as the test says. As it comes, every load is filled and an ad stays
/// open until the test closes it.
///
///     ads.loadFailures[AdFormat::Rewarded] = {AdFailure::kNoAdsToShow, "No fill"};
///     ...
///     ads.Grant();
///     ads.Close();
class ScriptedAds : public services::LocalMediation {
 public:
  /// What a load is filled with.
  services::AdDescription ad;
  /// Every load of a format that is listed here fails.
  std::map<services::AdFormat, services::AdFailure> loadFailures;
  std::optional<services::AdFailure> showFailure;
  /// Neither Initialize nor a load is ever answered.
  bool isStalled = false;

  /// The set-up calls so far, such as "consent=true" or "initialize".
  std::vector<std::string> setUp;
  std::string userId;
  std::map<services::AdFormat, int> loadCounts;
  int showCount = 0;

  void SetMetadata(const std::string& key, const std::string& value) override { setUp.push_back(key + "=" + value); }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetConsent(bool isGiven) override { setUp.push_back(isGiven ? "consent=true" : "consent=false"); }
  void SetPausesGame(bool) override {}
  void LaunchTestSuite() override { setUp.push_back("testSuite"); }
  void Initialize(const std::string& appKey, const std::vector<std::string>& formats) override {
    setUp.push_back("initialize");
    if (!isStalled) LocalMediation::Initialize(appKey, formats);
  }

  using LocalMediation::Click;
  using LocalMediation::Close;
  using LocalMediation::Fill;
  using LocalMediation::Grant;

 private:
  void OnFetch(services::AdFormat format) override {
    ++loadCounts[format];
    if (isStalled) return;
    if (loadFailures.contains(format)) {
      FailLoad(format, loadFailures[format]);
    } else {
      Fill(format, ad);
    }
  }
  void OnShow(services::AdFormat) override {
    ++showCount;
    NextFrame([this] { showFailure ? FailShow(*showFailure) : Open(); });
  }
};

}  // namespace zv::test
