#include "engine/storage/Preferences.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <variant>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

namespace zv {
namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// JSON has no infinity, so a float that is not finite is written as {"float": "inf"}.
constexpr const char* kNotFiniteKey = "float";

json Encode(const Value& value) {
  const float* number = std::get_if<float>(&value);
  if (!number) return std::visit([](const auto& plain) { return json(plain); }, value);
  // Widening through the shortest text writes 94.1 and not 94.09999847.
  const std::string text = fmt::format("{}", *number);
  return std::isfinite(*number) ? json(json::parse(text).get<double>()) : json{{kNotFiniteKey, text}};
}

Value Decode(const json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number_float()) return value.get<float>();
  if (value.is_object()) return std::stof(value.at(kNotFiniteKey).get<std::string>());
  return value.get<std::string>();
}

Values Parse(const std::string& bytes) {
  Values values;
  for (const auto& [key, value] : json::parse(bytes).get<json::object_t>()) values.emplace(key, Decode(value));
  return values;
}

struct Store {
  Store() {
    file.Load([this](const std::string& bytes) { values = Parse(bytes); });
  }

  SaveFile file{"preferences.json"};
  Values values;
  std::set<std::string, std::less<>> mistypedKeys;
  bool isChanged = false;
};

AppLocal<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = store->values.find(key);
  if (found == store->values.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if (store->mistypedKeys.emplace(key).second) {
    Log::Warning("preferences.json holds \"{}\" as another type than is asked for; using the default", key);
  }
  return fallback;
}

void Set(std::string_view key, Value value) {
  const auto found = store->values.find(key);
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

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return store->values.contains(key); }

void Preferences::Delete(std::string_view key) {
  if (store->values.erase(std::string(key)) > 0) store->isChanged = true;
}

void Preferences::DeleteAll() {
  store->values.clear();
  store->isChanged = true;
}

void Preferences::Flush() {
  if (!store.IfMade() || !store->isChanged) return;
  store->isChanged = false;
  store->file.Save(ToJson());
}

std::string Preferences::ToJson() {
  json object = json::object();
  for (const auto& [key, value] : store->values) object[key] = Encode(value);
  return object.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace zv
