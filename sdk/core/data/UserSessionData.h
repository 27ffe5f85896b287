#pragma once

#include "engine/core/AppLocal.h"
#include "sdk/core/Value.h"

namespace zv::sdk {

/// Counters and the like that start afresh with every run.
class UserSessionData {
 public:
  /// The value converted to T as by Value::To, or the default when there is none.
  template <class T>
  static T GetUserSessionValue(std::string_view key, const T& defaultValue) {
    const Value* value = _values->Find(key);
    return value ? value->To<T>() : defaultValue;
  }
  static void SetUserSessionValue(std::string_view key, Value value) { (*_values)[key] = std::move(value); }

 private:
  static inline AppLocal<ValueMap> _values;
};

}  // namespace zv::sdk
