#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"

namespace zv {
namespace {

using nlohmann::json;

struct State {
  json values = json::object();
  std::set<std::string> reportedKeys;
};

AppLocal<State> state;

const json* Find(std::string_view key) {
  const auto found = state->values.find(key);
  return found == state->values.end() || found->is_null() ? nullptr : &*found;
}

template <class T>
T Get(std::string_view key, T fallback, bool (json::*hasType)() const, const char* typeName) {
  const json* value = Find(key);
  if (!value) return fallback;
  if ((value->*hasType)()) return value->get<T>();
  if (state->reportedKeys.emplace(key).second) {
    Log::Warning("The setting \"{}\" must be {}; using its default", key, typeName);
  }
  return fallback;
}

}  // namespace

void Settings::Load(std::string_view text) {
  json values = ParseJson<json>(text);
  if (!values.is_object()) throw std::runtime_error("not a JSON object");
  *state = {.values = std::move(values)};
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback), &json::is_string, "a text");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return Get(key, fallback, &json::is_boolean, "true or false");
}

int Settings::GetInt(std::string_view key, int fallback) {
  return Get(key, fallback, &json::is_number_integer, "a whole number");
}

float Settings::GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback, &json::is_number, "a number");
}

}  // namespace zv
