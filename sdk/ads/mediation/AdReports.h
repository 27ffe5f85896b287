#pragma once

#include <string_view>

#include "sdk/ads/TembrixAdInfo.h"
#include "services/ads/AdRecords.h"

// How the steps of an ad's life reach the bus and analytics.
namespace zv::sdk {

/// Sends the bus event with the description, then the analytics event.
void ReportAdStep(std::string_view busEvent, const TembrixAdInfo& info, std::string_view analyticsEvent);
/// Sends the bus event of a failed show, whose error describes the ad too.
void AnnounceShowFailure(std::string_view busEvent, const services::AdFailure& failure, const TembrixAdInfo& info);
/// Hands a failure to the app-tracking hub, which makes the analytics event `name` of it.
void SendErrorEvent(std::string_view name, const services::AdFailure& failure, const ValueMap& extra = {});
/// Sends the analytics event `name` if the failure is for want of an ad.
void CheckForNoFillError(const services::AdFailure& failure, std::string_view name);

}  // namespace zv::sdk
