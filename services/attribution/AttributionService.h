#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AdRevenue.h"

namespace zv::services {

/// Where an install came from.
struct Attribution {
  std::optional<std::string> trackerToken;
  std::optional<std::string> trackerName;
  std::optional<std::string> deviceId;
  std::optional<std::string> campaign;
};

struct AttributionEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  std::optional<Revenue> revenue;
  Parameters callbackParameters;
  Parameters partnerParameters;
  std::string transactionId;
  std::string callbackId;
};

/// An event that the service could not record.
struct AttributionFailure {
  std::string deviceId;
  std::string timestamp;
  std::string message;
  std::string callbackId;
  std::string eventToken;
};

struct AttributionSetup {
  std::string appToken;
  std::function<void(const Attribution&)> attributionChanged;
  std::function<void(const AttributionFailure&)> eventFailed;
};

enum class TrackingAuthorization { NotDetermined, Denied, Authorized };

/// Tells where the install came from, and takes the events by which campaigns are judged. Main thread only.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  /// Never shows a dialog.
  virtual TrackingAuthorization AuthorizationStatus() = 0;
  /// Call once the user has consented. Events tracked earlier wait for it.
  virtual void Start(AttributionSetup setup) = 0;
  /// Null until it is known.
  virtual const Attribution* CurrentAttribution() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
  /// `done` gets the device's advertising identifier, or an empty text when it has none.
  virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
};

}  // namespace zv::services
