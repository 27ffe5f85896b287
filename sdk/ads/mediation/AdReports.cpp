/*
 * Turns the steps and failures of ads into events of the SDK, so that the ad formats report them
 * alike. Bus events carry the ad's description or error, while the analytics events sent here
 * carry a name alone.
 */
#include "sdk/ads/mediation/AdReports.h"

#include "sdk/ads/mediation/TembrixIronSourceAdapter.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {

void ReportAdStep(std::string_view busEvent, const TembrixAdInfo& info, std::string_view analyticsEvent) {
  TembrixSDK::SendSDKEvent(busEvent, info);
  TembrixSDK::SendAnalyticEvent(analyticsEvent);
}

void AnnounceShowFailure(std::string_view busEvent, const services::AdFailure& failure, const TembrixAdInfo& info) {
  TembrixAdError error = TembrixIronSourceAdapter::ToAdError(info.AdType, failure);
  // ToAdError is given only the format, so the full description replaces the one it made.
  error.AdInfo = info;
  TembrixSDK::SendSDKEvent(busEvent, error);
}

void SendErrorEvent(std::string_view name, const services::AdFailure& failure, const ValueMap& extra) {
  ValueMap data{{"code", failure.code}, {"description", failure.description}, {"error_code", failure.code}};
  // Assignment lets `extra` win: its own "code" would replace the failure's, while "error_code"
  // would stay.
  for (const auto& [key, value] : extra) data[key] = value;
  TembrixSDK::SendSDKEvent(events::kAdErrorEvent, AnalyticEvent{std::string(name), std::move(data), {}});
}

void CheckForNoFillError(const services::AdFailure& failure, std::string_view name) {
  if (TembrixIronSourceAdapter::GetTembrixAdErrorType(failure) == TembrixAdErrorType::NoFill) {
    TembrixSDK::SendAnalyticEvent(name);
  }
}

}  // namespace zv::sdk
