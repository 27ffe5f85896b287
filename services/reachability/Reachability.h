#pragma once

#include "platform/Network.h"

namespace zv::services {

/// Whether the game can reach what it needs.
class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool IsReachable() const = 0;
};

/// What the system says of its network. A game that is set up to call no host needs none, and always counts as online.
class SystemReachability : public Reachability {
 public:
  SystemReachability(const platform::Network& network, bool callsAnyHost)
      : _network(network), _callsAnyHost(callsAnyHost) {}

  bool IsReachable() const override { return !_callsAnyHost || _network.IsReachable(); }

 private:
  const platform::Network& _network;
  bool _callsAnyHost;
};

}  // namespace zv::services
