#pragma once

#include <chrono>
#include <string_view>

namespace zv::sdk {

/// Counts sessions from 0: one for each launch, and one for each return from a long stay in the background.
class TembrixSessionTracking {
 public:
  static constexpr std::chrono::seconds BG_TIME_FOR_A_NEW_SESSION{120};
  /// In UserData: the number of the current session.
  static constexpr std::string_view kSessionCountKey = "SDK_USER_SESSION_COUNT";

  static void RegisterSessionHandling();
};

}  // namespace zv::sdk
