#pragma once

#include <string_view>

namespace zv::sdk {

/// Applies and reports the fetched configuration, then announces events::kFetchingCompleted, for which the game waits.
class TembrixRemoteConfig {
 public:
  /// The user property that holds the identifier of this run's configuration.
  static constexpr std::string_view kAppliedConfigKey = "TL_ConfigApplied";

  static void Initialize();
};

}  // namespace zv::sdk
