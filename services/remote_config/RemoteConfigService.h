#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/remote_config/RemoteValue.h"

namespace zv::services {

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

enum class Activation {
  NewValues,   ///< What the last fetch brought is now active.
  NothingNew,  ///< The values of an earlier run, if any, are active.
  Faulted,
};

/// Values that the publisher can change without a release. Callbacks run on the main thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  /// Asks the source, never a cache. `done` runs whatever the outcome.
  virtual void Fetch(std::function<void()> done) = 0;
  virtual void Activate(std::function<void(Activation)> done) = 0;
  virtual const RemoteValues& ActiveValues() const = 0;
};

}  // namespace zv::services
