/*
 * Flattens an ad's description into a map from field names to values.
 */
#include "sdk/ads/TembrixAdInfo.h"

namespace zv::sdk {

ValueMap TembrixAdInfo::ToDictionary() const {
  // The format goes in as its number, 0 for a banner and 2 for an interstitial, so reordering the
  // enum changes the data.
  ValueMap fields{{"AdType", static_cast<int>(AdType)},
                  {"Currency", Currency()},
                  {"MediationName", MediationName()},
                  {"AuctionID", AuctionID},
                  {"AdUnit", AdUnit},
                  {"Country", Country},
                  {"AB", AB},
                  {"SegmentName", SegmentName},
                  {"AdNetwork", AdNetwork},
                  {"InstanceName", InstanceName},
                  {"InstanceId", InstanceId}};
  // A known revenue of 0 still gets its key; only an unknown one has none.
  if (Revenue) fields["Revenue"] = *Revenue;
  fields["Precision"] = Precision;
  if (LifetimeRevenue) fields["LifetimeRevenue"] = *LifetimeRevenue;
  fields["EncryptedCPM"] = EncryptedCPM;
  fields["AdPlacement"] = AdPlacement;
  fields["RewardName"] = RewardName;
  fields["RewardAmount"] = RewardAmount;
  return fields;
}

}  // namespace zv::sdk
