#pragma once

#include <optional>
#include <string>

#include "sdk/ads/TembrixAdInfo.h"

namespace zv::sdk {

/// The account of one ad that reached the screen, carried by "ImpressionDataReady".
struct TembrixAdImpressionData {
  static constexpr const char* MEDIATION_NAME = TembrixAdInfo::MEDIATION_NAME;
  static constexpr const char* CURRENCY_TYPE = TembrixAdInfo::CURRENCY_TYPE;

  /// The mediation service does not fill this in: `AdUnit` names the format.
  TembrixAdType AdType = TembrixAdType::BANNER;
  std::string AuctionId;
  std::string AdUnit;
  std::string Country;
  std::string AB_group;
  std::string SegmentName;
  std::string Placement;
  std::string AdNetwork;
  std::string InstanceName;
  std::string InstanceId;
  std::optional<double> Revenue;
  std::string Precision;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM;
  std::optional<int> ConversionValue;
  /// The whole record as the mediation service's JSON.
  std::string AllData;
};

}  // namespace zv::sdk
