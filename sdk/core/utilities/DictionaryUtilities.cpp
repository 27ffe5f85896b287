/*
 * Copies, picks, merges and prints the entries of ValueMap objects; only AddRange changes a map of
 * its caller's.
 */
#include "sdk/core/utilities/DictionaryUtilities.h"

#include <fmt/format.h>

#include <stdexcept>

namespace zv::sdk::DictionaryUtilities {

void AddRange(ValueMap& dest, const ValueMap& source, ConflictMode mode) {
  for (const auto& [key, value] : source) {
    // The mode matters only for a key that `dest` already holds; an absent one is added either
    // way.
    if (mode == ConflictMode::OVERWRITE || !dest.Contains(key)) dest[key] = value;
  }
}

ValueMap GetSubDictionary(const ValueMap& map, const std::vector<std::string>& keys) {
  ValueMap part;
  for (const std::string& key : keys) {
    if (part.Contains(key)) throw std::invalid_argument("'" + key + "' is listed twice");
    if (const Value* value = map.Find(key)) part[key] = *value;
  }
  return part;
}

ValueMap MergeDictionariesIntoNewOne(ValueMap a, const ValueMap& b, const Merge& merge) {
  // The right side of an assignment is evaluated first, so Contains looks before `a[key]` can add
  // the key. `a` is the function's own copy, so the caller's map stays as it was.
  for (const auto& [key, value] : b) a[key] = a.Contains(key) ? merge(key, value, a.At(key)) : value;
  return a;
}

std::string LogKeys(const ValueMap& map) {
  std::vector<std::string_view> keys;
  for (const auto& entry : map) keys.push_back(entry.key);
  return fmt::format("{}", fmt::join(keys, ","));
}

std::string ToPairedString(const ValueMap& map) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : map) lines.push_back(key + " : " + value.ToString());
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace zv::sdk::DictionaryUtilities
