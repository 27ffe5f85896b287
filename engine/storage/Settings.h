#pragma once

#include <string>
#include <string_view>

namespace zv {

/// What settings.json says. A key that is missing or null gives the caller's default; so does a value of the wrong
/// type, which is also logged, once.
class Settings {
 public:
  /// Replaces all settings, ahead of the Application that will own them or while it runs. Throws std::runtime_error
  /// unless `json` is a JSON object.
  static void Load(std::string_view json);

  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool GetBool(std::string_view key, bool fallback = false);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  /// A host name or address with an optional port, or "" when there is none; one that is not a host is logged once.
  static std::string GetHost(std::string_view key);
};

}  // namespace zv
