#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::services {

enum class AdFormat { Banner, Rewarded, Interstitial };

/// What the mediation service knows about one ad.
struct AdDescription {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::optional<double> revenue;  ///< In US dollars.
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;

  /// One object, keyed by the fields' names.
  std::string ToJson() const;
  /// Nothing when the text is not a JSON object. A field that is missing or of the wrong type stays empty.
  static std::optional<AdDescription> FromJson(std::string_view json);
};

/// Where a rewarded ad was shown, and what it pays.
struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdFailure {
  static constexpr int kNoAdsToShow = 509;
  static constexpr int kNoAdsFromServer = 510;
  static constexpr int kNoConnection = 520;

  int code = 0;
  std::string description;
};

/// The account of one ad that reached the screen.
struct AdImpression {
  AdDescription ad;
  std::string placement;
  std::optional<int> conversionValue;
  std::string allData;  ///< The whole record as JSON.
};

}  // namespace zv::services
