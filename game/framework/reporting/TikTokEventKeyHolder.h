#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv {

struct TikTokEventKeyPair {
  int level;  ///< Counted from 1.
  std::string key;
};

/// The levels whose end is reported to the attribution service, each with the key of its event.
struct TikTokEventKeyHolder {
  std::vector<TikTokEventKeyPair> pairs = {{1, "level_1"},   {5, "level_5"},   {10, "level_10"},
                                           {25, "level_25"}, {50, "level_50"}, {100, "level_100"}};

  /// The first key of that level, if it has one.
  std::optional<std::string> KeyOf(int level) const {
    for (const TikTokEventKeyPair& pair : pairs) {
      if (pair.level == level) return pair.key;
    }
    return std::nullopt;
  }
};

}  // namespace zv
