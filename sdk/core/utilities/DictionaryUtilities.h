#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/Value.h"

namespace zv::sdk::DictionaryUtilities {

/// What becomes of a key that both maps have.
enum class ConflictMode { SKIP, OVERWRITE };

void AddRange(ValueMap& dest, const ValueMap& source, ConflictMode mode);
/// The entries of the listed keys that are there, in the list's order. One listed twice throws std::invalid_argument.
ValueMap GetSubDictionary(const ValueMap& map, const std::vector<std::string>& keys);

using Merge = std::function<Value(const std::string& key, const Value& fromB, const Value& fromA)>;
/// All entries of both maps; `merge` decides where both have the key.
ValueMap MergeDictionariesIntoNewOne(ValueMap a, const ValueMap& b, const Merge& merge);

/// The keys, joined by commas.
std::string LogKeys(const ValueMap& map);
/// One line "key : value" an entry.
std::string ToPairedString(const ValueMap& map);

}  // namespace zv::sdk::DictionaryUtilities
