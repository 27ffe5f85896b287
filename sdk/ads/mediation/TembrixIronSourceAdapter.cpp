/*
 * Copies the service's ad records into the SDK's types, one field at a time, and sorts failure
 * codes into a few kinds. The functions keep no state and change nothing in their input.
 */
#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"

namespace zv::sdk::TembrixIronSourceAdapter {

using services::AdFailure;

// Fields not listed here, such as ImpressionSource, keep their defaults, and callers fill them in.
// Designated initialisers must follow the order in which the struct declares its members.
TembrixAdInfo ToAdInfo(TembrixAdType type, const services::AdDescription& ad) {
  return {
      .AdType = type,
      .AuctionID = ad.auctionId,
      .AdUnit = ad.adUnit,
      .Country = ad.country,
      .AB = ad.ab,
      .SegmentName = ad.segmentName,
      .AdNetwork = ad.adNetwork,
      .InstanceName = ad.instanceName,
      .InstanceId = ad.instanceId,
      .Revenue = ad.revenue,
      .Precision = ad.precision,
      .LifetimeRevenue = ad.lifetimeRevenue,
      .EncryptedCPM = ad.encryptedCPM,
  };
}

// Builds on the shorter overload, so a field added there appears here too.
TembrixAdInfo ToAdInfo(TembrixAdType type, const services::AdDescription& ad, const services::AdPlacement& placement) {
  TembrixAdInfo info = ToAdInfo(type, ad);
  info.AdPlacement = placement.name;
  info.RewardName = placement.rewardName;
  info.RewardAmount = placement.rewardAmount;
  return info;
}

// The kind is coarse, so the exact code is kept beside it as text: 42 becomes "42".
TembrixAdError ToAdError(TembrixAdType type, const AdFailure& failure) {
  TembrixAdError error(type, GetTembrixAdErrorType(failure));
  error.Error = std::to_string(failure.code);
  error.Description = failure.description;
  return error;
}

// Two different codes count as NoFill. A code without a case of its own becomes Custom, so a new
// one does not break the conversion.
TembrixAdErrorType GetTembrixAdErrorType(const AdFailure& failure) {
  switch (failure.code) {
    case AdFailure::kNoAdsToShow:
    case AdFailure::kNoAdsFromServer:
      return TembrixAdErrorType::NoFill;
    case AdFailure::kNoConnection:
      return TembrixAdErrorType::NoConnection;
    default:
      return TembrixAdErrorType::Custom;
  }
}

// The ad's own fields come from the nested record; placement, conversion value and raw data belong
// to the impression around it.
TembrixAdImpressionData ConvertToTembrixAdImpressionData(const services::AdImpression& impression) {
  const services::AdDescription& ad = impression.ad;
  return {
      .AuctionId = ad.auctionId,
      .AdUnit = ad.adUnit,
      .Country = ad.country,
      .AB_group = ad.ab,
      .SegmentName = ad.segmentName,
      .Placement = impression.placement,
      .AdNetwork = ad.adNetwork,
      .InstanceName = ad.instanceName,
      .InstanceId = ad.instanceId,
      .Revenue = ad.revenue,
      .Precision = ad.precision,
      .LifetimeRevenue = ad.lifetimeRevenue,
      .EncryptedCPM = ad.encryptedCPM,
      .ConversionValue = impression.conversionValue,
      .AllData = impression.allData,
  };
}

}  // namespace zv::sdk::TembrixIronSourceAdapter
