/*
 * Keeps the entries in one vector in the order of their addition and finds a key by scanning from
 * the front. Lookups and operator[] stop at the first match, so the map relies on each key being
 * held once.
 */
#include <algorithm>
#include <stdexcept>

#include "sdk/core/Value.h"

namespace zv::sdk {

// Defaulted here rather than in the class, because the vector needs Entry complete, and Entry
// holds a Value that may itself hold a map.
ValueMap::ValueMap() = default;
ValueMap::ValueMap(const ValueMap&) = default;
ValueMap::ValueMap(ValueMap&&) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap&) = default;
ValueMap& ValueMap::operator=(ValueMap&&) noexcept = default;
ValueMap::~ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  _entries.reserve(entries.size());
  // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3} gives a
  // = 3, b = 2.
  for (const Entry& entry : entries) (*this)[entry.key] = entry.value;
}

// The reference holds only until a key is added or removed, as the vector may then move its
// entries.
Value& ValueMap::operator[](std::string_view key) {
  for (Entry& entry : _entries) {
    if (entry.key == key) return entry.value;
  }
  _entries.push_back({std::string(key), {}});
  return _entries.back().value;
}

void ValueMap::AddNew(std::string key, Value value) { _entries.push_back({std::move(key), std::move(value)}); }

const Value& ValueMap::At(std::string_view key) const {
  const Value* value = Find(key);
  if (!value) throw std::out_of_range("There is no value for '" + std::string(key) + "'");
  return *value;
}

const Value* ValueMap::Find(std::string_view key) const {
  const Entry* found = std::find_if(begin(), end(), [key](const Entry& entry) { return entry.key == key; });
  return found == end() ? nullptr : &found->value;
}

void ValueMap::Remove(std::string_view key) {
  std::erase_if(_entries, [key](const Entry& entry) { return entry.key == key; });
}

size_t ValueMap::size() const { return _entries.size(); }
const ValueMap::Entry* ValueMap::begin() const { return _entries.data(); }
const ValueMap::Entry* ValueMap::end() const { return _entries.data() + _entries.size(); }

bool ValueMap::operator==(const ValueMap& other) const {
  // Equal sizes and unique keys make one direction enough.
  return size() == other.size() && std::all_of(begin(), end(), [&other](const Entry& entry) {
           const Value* value = other.Find(entry.key);
           return value && *value == entry.value;
         });
}

}  // namespace zv::sdk
