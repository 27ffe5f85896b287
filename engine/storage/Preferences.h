#pragma once

#include <string>
#include <string_view>

namespace zv {

/// The key-value store of preferences.json. A key holds an int, a float or a text; asking for another type than it
/// holds gives the default, and is logged once a key. Changes are saved at the end of their frame, off the main thread.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Starts saving now, if anything has changed. The Application does this after each frame, at a pause and at quit.
  static void Flush();
  /// The whole store as one JSON object.
  static std::string ToJson();
};

}  // namespace zv
