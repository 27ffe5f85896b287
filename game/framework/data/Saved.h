#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace zv {

/// One whole number of the preference store.
///
///     constexpr SavedInt kJokers{"__JOKERAMOUNTKEY__", 1};
struct SavedInt {
  std::string_view key;
  int initial = 0;

  int Get() const { return Preferences::GetInt(key, initial); }
  void Set(int value) const { Preferences::SetInt(key, value); }
  void Add(int amount) const { Set(Get() + amount); }
};

/// One switch of the preference store, kept as 0 or 1.
struct SavedFlag {
  std::string_view key;
  bool initial = false;

  bool Get() const { return Preferences::GetInt(key, initial ? 1 : 0) == 1; }
  void Set(bool value) const { Preferences::SetInt(key, value ? 1 : 0); }
};

}  // namespace zv
