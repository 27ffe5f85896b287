#pragma once

#include <optional>
#include <string>

#include "sdk/core/Value.h"

namespace zv::sdk {

enum class TembrixAdType { BANNER, REWARDED, INTERSTITIAL };

/// The description of an ad that the "MediationInt_", "MediationRV_" and "MediationBan_" events carry.
struct TembrixAdInfo {
  static constexpr const char* UNDEFINED_VALUE = "Undefined";
  static constexpr const char* MEDIATION_NAME = "ironsource";
  static constexpr const char* CURRENCY_TYPE = "USD";

  static TembrixAdInfo New(TembrixAdType type) { return {type}; }

  TembrixAdType AdType = TembrixAdType::BANNER;
  std::string AuctionID = UNDEFINED_VALUE;
  std::string AdUnit = UNDEFINED_VALUE;
  std::string Country = UNDEFINED_VALUE;
  std::string AB = UNDEFINED_VALUE;
  std::string SegmentName = UNDEFINED_VALUE;
  std::string AdNetwork = UNDEFINED_VALUE;
  std::string InstanceName = UNDEFINED_VALUE;
  std::string InstanceId = UNDEFINED_VALUE;
  std::optional<double> Revenue = std::nullopt;
  std::string Precision = UNDEFINED_VALUE;
  std::optional<double> LifetimeRevenue = std::nullopt;
  std::string EncryptedCPM = UNDEFINED_VALUE;
  /// The text that the game passed with its request.
  std::string ImpressionSource = UNDEFINED_VALUE;
  std::string AdPlacement = UNDEFINED_VALUE;
  std::string RewardName = UNDEFINED_VALUE;
  int RewardAmount = 0;

  std::string Currency() const { return CURRENCY_TYPE; }
  std::string MediationName() const { return MEDIATION_NAME; }
  /// Every field but `ImpressionSource` by name; a revenue only where it has a value.
  ValueMap ToDictionary() const;
};

}  // namespace zv::sdk
