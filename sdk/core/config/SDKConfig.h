#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "sdk/core/config/SDKConfigKeys.h"

namespace zv::sdk {

/// The SDK's configuration table. Its texts are built in; a setting named as the key replaces one.
class SDKConfig {
 public:
  /// std::monostate stands for an entry without a value.
  using Entry = std::variant<std::monostate, bool, int, std::string, std::vector<int>, Color>;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static const Entry& GetConfig(SDKConfigKeys key) { return GetDictionary().at(key); }
  /// An entry of another type, or without a value, throws std::bad_variant_access.
  template <class T>
  static T GetConfig(SDKConfigKeys key) {
    return std::get<T>(GetConfig(key));
  }
  /// As GetConfig, but gives the default for an entry without a value.
  template <class T>
  static T GetConfigSafe(SDKConfigKeys key, T defaultValue = {}) {
    return std::holds_alternative<std::monostate>(GetConfig(key)) ? defaultValue : GetConfig<T>(key);
  }
  /// The pairs of a text of the form "a=1&b=2", or the default when it is blank. A part without "=" throws
  /// std::invalid_argument.
  static Pairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue = {});

  static void SetConfig(SDKConfigKeys key, Entry value);
  static const std::map<SDKConfigKeys, Entry>& GetDictionary();
};

}  // namespace zv::sdk
