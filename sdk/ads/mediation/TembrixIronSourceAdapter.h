/*
 * Declares the stateless conversions that the ad classes apply before they send events, so that
 * listeners need not know the service's records.
 */
#pragma once

#include "sdk/ads/TembrixAdError.h"
#include "sdk/ads/TembrixAdImpressionData.h"
#include "services/ads/AdRecords.h"

/// From the mediation service's records to the SDK's own.
namespace zv::sdk::TembrixIronSourceAdapter {

TembrixAdInfo ToAdInfo(TembrixAdType type, const services::AdDescription& ad);
// For callbacks that also bring a placement, such as a click or a granted reward.
TembrixAdInfo ToAdInfo(TembrixAdType type, const services::AdDescription& ad, const services::AdPlacement& placement);
TembrixAdError ToAdError(TembrixAdType type, const services::AdFailure& failure);
// ToAdError uses this for the error's kind.
TembrixAdErrorType GetTembrixAdErrorType(const services::AdFailure& failure);
TembrixAdImpressionData ConvertToTembrixAdImpressionData(const services::AdImpression& impression);

}  // namespace zv::sdk::TembrixIronSourceAdapter
