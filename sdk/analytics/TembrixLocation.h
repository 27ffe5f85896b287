#pragma once

#include <string>
#include <string_view>

namespace zv::sdk {

/// Finds the player's country once per install, by asking the host in the setting "countryHost".
class TembrixLocation {
 public:
  /// In UserData.
  static constexpr std::string_view kUserLocationKey = "IPLocation_UserLocation";

  static void EarlyBind();

  /// The service's address on `host`, which may bring a port of its own.
  static std::string Address(const std::string& host);
};

}  // namespace zv::sdk
