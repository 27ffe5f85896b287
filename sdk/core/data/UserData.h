#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "sdk/core/Value.h"

namespace zv::sdk {

/// What the SDK remembers between runs, apart from the game's own saves. Changes reach the file at the end of their
/// frame, off the main thread, and at once when the application loses focus, pauses or quits.
class UserData {
 public:
  static constexpr std::string_view kFileName = "playerData.bin";

  /// Reads the file. One that is damaged is moved aside and logged, and the store starts empty.
  static void Init();

  /// Stores the value and calls the key's altering callbacks, also when the value is the same.
  static void Save(std::string_view key, Value value);
  static bool HasKey(std::string_view key) { return Values().Contains(key); }

  /// The value converted to T as by Value::To. A missing key throws std::out_of_range.
  template <class T>
  static T Load(std::string_view key) {
    return Values().At(key).To<T>();
  }
  /// As above, but a missing key gives the default, and so does a value that cannot be converted, which is logged.
  template <class T>
  static T Load(std::string_view key, const T& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    try {
      return Load<T>(key);
    } catch (const std::exception& error) {
      ReportMistyped(key, error.what());
      return defaultValue;
    }
  }
  static std::string Load(std::string_view key, const char* defaultValue) {
    return Load<std::string>(key, defaultValue);
  }

  /// With `takeOver`, the key's first such load in a run copies its value from the game's preferences.
  static int Load(std::string_view key, int defaultValue, bool takeOver);
  static float Load(std::string_view key, float defaultValue, bool takeOver);
  static std::string Load(std::string_view key, const std::string& defaultValue, bool takeOver);

  /// Takes what Event::Add takes; the callback gets the saved value.
  template <class... Listener>
  static ListenerId AddAlteringCallback(std::string_view key, Listener... listener) {
    return Altered(key).Add(std::move(listener)...);
  }
  template <class... Listener>
  static void RemoveAlteringCallback(std::string_view key, Listener... listener) {
    Altered(key).Remove(listener...);
  }

  /// Writes the file before it returns.
  static void ForceSyncSaveData();
  /// Deletes the file and the game's preferences, and quits.
  static void DeleteUserData();

 private:
  static const ValueMap& Values();
  /// Logs a key's first value in a run that its load could not convert.
  static void ReportMistyped(std::string_view key, const char* reason);
  static Event<const Value&>& Altered(std::string_view key);
};

}  // namespace zv::sdk
