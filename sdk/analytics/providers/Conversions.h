#pragma once

#include "sdk/ads/TembrixAdImpressionData.h"
#include "sdk/core/Value.h"
#include "services/analytics/AdRevenue.h"
#include "services/analytics/AnalyticsService.h"

namespace zv::sdk {

/// A number stays a number and null stays null; anything else becomes its text form.
inline services::EventParameter ToParameter(const std::string& name, const Value& value) {
  if (value.IsNull()) return {name, {}};
  if (value.IsInteger()) return {name, value.To<int64_t>()};
  if (value.IsNumber()) return {name, value.To<double>()};
  return {name, value.ToString()};
}

inline services::AdRevenue ToAdRevenue(const TembrixAdImpressionData& impression) {
  return {"ironsource_sdk", impression.Revenue, impression.AdNetwork, impression.AdUnit, impression.Placement};
}

}  // namespace zv::sdk
