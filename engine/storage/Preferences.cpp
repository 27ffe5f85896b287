/*
 * Keeps all preferences in a map in memory, filled from the file when the store is made. Getters
 * and setters touch only the map; a real change sets isChanged, and Flush then hands the whole map
 * to the SaveFile as JSON text. The number's form in that text carries its type, so ints and
 * floats come back as they were stored.
 */
#include "engine/storage/Preferences.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/storage/SaveFile.h"

namespace zv {
namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A float ends up as a double so that 5 is written as 5.0 and Decode reads a float again; written
// as 5 it would return as an int, and GetFloat would give its default. The number must be finite,
// as "inf" does not parse as JSON.
json Encode(const Value& value) {
  const float* number = std::get_if<float>(&value);
  if (!number) return std::visit([](const auto& plain) { return json(plain); }, value);
  // Widening through the shortest text writes 94.1 and not 94.09999847.
  return json::parse(fmt::format("{}", *number)).get<double>();
}

/// The value as it stands in the file, unless that is long.
std::string Described(const json& value) {
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() <= 40 ? text : fmt::format("a long {}", value.type_name());
}

// 3000000000 is above the int maximum of 2147483647 and gives nothing.
std::optional<Value> WholeNumber(auto number) {
  return std::in_range<int>(number) ? std::optional<Value>(static_cast<int>(number)) : std::nullopt;
}

/// Nothing for a value of another type, or a number that its type cannot hold.
std::optional<Value> Decode(const json& value) {
  // Asked first, because is_number_integer also holds for unsigned numbers: 18446744073709551615
  // read as int64_t would become -1 and pass for a valid int.
  if (value.is_number_unsigned()) return WholeNumber(value.get<uint64_t>());
  if (value.is_number_integer()) return WholeNumber(value.get<int64_t>());
  if (value.is_number_float()) {
    const auto number = value.get<double>();
    // Checked before narrowing: 1e39 fits a double but no float.
    return std::abs(number) <= std::numeric_limits<float>::max() ? std::optional<Value>(static_cast<float>(number))
                                                                 : std::nullopt;
  }
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

/// Keeps every value that can be used, and says which it leaves out; throws only for a file that cannot be read.
Values Parse(const std::string& bytes) {
  const json document = ParseJson<json>(bytes);
  // SaveFile::Load catches this and moves the file aside.
  if (!document.is_object()) throw std::runtime_error("not a JSON object");
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (std::optional<Value> usable = Decode(value)) {
      values.emplace(key, std::move(*usable));
    } else {
      Log::Warning(
          "preferences.json holds {} for \"{}\", which the game cannot use (it keeps whole numbers of 32 bits, "
          "finite numbers and texts); it goes on without that key",
          Described(value), key);
    }
  }
  return values;
}

struct Store {
  Store() {
    // Parse fills a map of its own, so if it throws, values stays empty.
    file.Load([this](const std::string& bytes) { values = Parse(bytes); });
  }

  SaveFile file{"preferences.json"};
  Values values;
  std::set<std::string, std::less<>> mistypedKeys;
  // Loading does not set it, so keys that Parse left out stay in the file until the next save.
  bool isChanged = false;
};

AppLocal<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store->values.find(key);
  if (found == store->values.end()) return fallback;
  // No conversion between numbers: a key set as int 1 and asked for as a float gives the fallback.
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if (store->mistypedKeys.emplace(key).second) {
    Log::Warning("preferences.json holds \"{}\" as another type than is asked for; using the default", key);
  }
  return fallback;
}

void Set(std::string_view key, Value value) {
  const auto found = store->values.find(key);
  // Variants compare by type as well, so float 1 replaces int 1, while an equal value of the same
  // type causes no save.
  if (found != store->values.end() && found->second == value) return;
  store->values.insert_or_assign(std::string(key), std::move(value));
  store->isChanged = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // A best of infinity or NaN could never be beaten.
  if (!std::isfinite(value))
    return Log::Error("\"{}\" is not saved in preferences.json, as {} is not finite", key, value);
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return store->values.contains(key); }

void Preferences::Delete(std::string_view key) {
  if (store->values.erase(std::string(key)) > 0) store->isChanged = true;
}

void Preferences::DeleteAll() {
  store->values.clear();
  // Set even if the map was empty, as the file may still hold keys that Parse left out.
  store->isChanged = true;
}

void Preferences::Flush() {
  // Until the store has been made there is nothing to save.
  if (!store.IfMade()) return;
  // With no newer change, a write that failed earlier gets another try.
  if (!store->isChanged) return store->file.RetryIfDue();
  // Not set again if the write fails, as the SaveFile keeps the bytes for its retries.
  store->isChanged = false;
  store->file.Save(ToJson());
}

std::string Preferences::ToJson() {
  json object = json::object();
  for (const auto& [key, value] : store->values) object[key] = Encode(value);
  // SetString accepts any bytes; without replace, dump would throw on invalid UTF-8 and one bad
  // text would stop the whole save.
  return object.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace zv
