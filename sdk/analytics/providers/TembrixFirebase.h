#pragma once

#include <cstddef>

namespace zv::sdk {

/// The provider over the main analytics service and its remote configuration. Events and user properties wait in
/// queues until the service's dependency check has answered.
class TembrixFirebase {
 public:
  /// What does not fit into a waiting queue is dropped.
  static constexpr size_t kQueueCapacity = 256;

  static void BindAnalyticsEarly();
  static void BindRemoteConfigEarly();
  static void BindFireStoreEarly();
  /// Checks the dependencies, then starts analytics and fetches the remote configuration.
  static void InitializeApp();

 private:
  static void InitializeAnalytics();
  static void InitializeRemoteConfig();
  /// Announces a failed fetch without trying one, so that the game starts with its defaults.
  static void GiveUpRemoteConfig();
};

}  // namespace zv::sdk
