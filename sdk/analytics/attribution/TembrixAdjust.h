#pragma once

#include <functional>
#include <string>

#include "sdk/ads/TembrixAdImpressionData.h"
#include "sdk/core/Value.h"
#include "services/attribution/AttributionService.h"

namespace zv::sdk {

/// The wrapper of the attribution service. In the frame after consent it announces the result of the tracking
/// permission, for which the ads and the loading screen wait, and starts the service.
class TembrixAdjust {
 public:
  /// The user property that holds the service's identifier for this device.
  static constexpr const char* kDeviceIdKey = "TL_UID";

  static void Initialize();

  /// The text forms of `additionalCallbacks` follow the event's own callback parameters.
  static void TrackEvent(services::AttributionEvent event, const ValueMap& additionalCallbacks = {});
  static void TrackEvent(const std::string& token, const ValueMap& data);
  static void TrackRevenue(const TembrixAdImpressionData& impression);
  /// Tells whether the device gives out an advertising identifier.
  static void RetrieveIfInformationIsGatherable(std::function<void(bool)> onCallback);
  static void OnAttributionChanged(const services::Attribution& attribution);
};

}  // namespace zv::sdk
