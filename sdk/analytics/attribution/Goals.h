#pragma once

#include <map>
#include <string>

#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"

namespace zv::sdk {

/// Attribution events that are each sent once, when a growing number reaches their threshold; the lowest comes first.
template <class Number>
class Goals {
 public:
  /// Those above `current` in a configuration text "token=threshold&token=threshold". A malformed text throws.
  static Goals Above(double current, SDKConfigKeys key) {
    Goals goals;
    for (const auto& [token, text] : SDKConfig::GetSpecialFormattedConfigSafe(key)) {
      const Number threshold = Value(text).To<Number>();
      if (threshold > current) goals._tokens.emplace(threshold, token);
    }
    return goals;
  }

  bool IsEmpty() const { return _tokens.empty(); }
  Number NextThreshold() const { return _tokens.begin()->first; }
  void SendNext() { TembrixSDK::SendAppTrackingEvent(_tokens.extract(_tokens.begin()).mapped()); }

 private:
  std::multimap<Number, std::string> _tokens;
};

}  // namespace zv::sdk
