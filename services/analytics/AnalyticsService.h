#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/NamedEnum.h"

namespace zv::services {

struct EventParameter {
  std::string name;
  /// Nothing, a whole number, a real number or a text.
  std::variant<std::monostate, int64_t, double, std::string> value;
};

using EventParameters = std::vector<EventParameter>;

ZV_NAMED_ENUM(DependencyStatus, Available, Missing, Outdated);

/// The main analytics service: named events and lasting properties of the user.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// Finds out whether this service and remote configuration can run here. `done` runs later, on the main thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// Nothing that the service is given may be stored or sent before this is called.
  virtual void EnableCollection() = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace zv::services
