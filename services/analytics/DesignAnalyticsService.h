#pragma once

#include <optional>
#include <string>

#include "services/analytics/AdRevenue.h"
#include "services/analytics/AnalyticsService.h"

namespace zv::services {

/// One step in the life of an ad.
struct AdEvent {
  enum class Action { Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
  enum class Type { Undefined, Banner, RewardedVideo, Interstitial };
  enum class Error { Undefined, NoFill, Offline, Unknown };

  Action action = Action::Undefined;
  Type type = Type::Undefined;
  std::string network;
  std::string placement;
  std::optional<Error> error;  ///< Only for a failure.
};

/// The second analytics service, which the game's designers read: events with free fields, and the life of ads.
class DesignAnalyticsService {
 public:
  virtual ~DesignAnalyticsService() = default;

  /// Nothing that the service is given may be stored or sent before this is called.
  virtual void EnableSubmission() = 0;
  virtual void SendDesignEvent(const std::string& name, const EventParameters& fields) = 0;
  virtual void SendAdEvent(const AdEvent& event) = 0;
  virtual void SendImpression(const AdRevenue& revenue) = 0;
};

}  // namespace zv::services
