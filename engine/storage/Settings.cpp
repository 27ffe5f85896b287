/*
 * Keeps the parsed settings in one shared state and answers typed lookups from it. Load swaps the
 * state; the typed getters go through Get, which finds the key, checks its JSON type and falls
 * back to the caller's default. GetHost adds a syntax check to what GetString returns. Keys
 * already complained about are kept beside the values, so asking again logs nothing more.
 */
#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <set>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"

namespace zv {
namespace {

using nlohmann::json;

// Both members are replaced together by Settings::Load, so a key that is still wrong after a
// reload is reported once more.
struct State {
  json values = json::object();
  std::set<std::string> reportedKeys;
};

AppLocal<State> state;

// The pointer leads into the shared state and is good only until the next Load. A null value
// counts as missing, so Has is false for it too.
const json* Find(std::string_view key) {
  const auto found = state->values.find(key);
  return found == state->values.end() || found->is_null() ? nullptr : &*found;
}

// `hasType` is the JSON predicate that must hold before the value is converted. GetInt asks for an
// integer, so 3.5 gives the default, while GetFloat takes any number, so 2 gives 2.0.
template <class T>
T Get(std::string_view key, T fallback, bool (json::*hasType)() const, const char* typeName) {
  const json* value = Find(key);
  if (!value) return fallback;
  if ((value->*hasType)()) return value->get<T>();
  // Insertion succeeds only the first time, which is what limits the log to one warning for a key,
  // whichever getter asks.
  if (state->reportedKeys.emplace(key).second) {
    Log::Warning("The setting \"{}\" must be {}; using its default", key, typeName);
  }
  return fallback;
}

bool IsPort(std::string_view digits) {
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The whole text must be digits: "80a" stops before the end, an empty text or a number too large
  // for an int is an error, and "0" and "65536" fall outside the range.
  return error == std::errc() && end == digits.data() + digits.size() && port > 0 && port <= 65535;
}

/// "example.com", "10.0.0.2:8443" or "[::1]:443".
bool IsHost(std::string_view text) {
  const auto isAllOf = [](std::string_view part, auto isAllowed) {
    // An empty part is refused, so ":443" is no host. The unsigned char matters because the
    // <cctype> tests are undefined for negative values.
    return !part.empty() && std::all_of(part.begin(), part.end(), [&](unsigned char c) { return isAllowed(c); });
  };
  std::string_view name = text;
  bool isNameGood = false;
  if (text.starts_with('[')) {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    isNameGood =
        isAllOf(text.substr(1, close - 1), [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    name = text.substr(0, close + 1);
  } else {
    name = text.substr(0, text.find(':'));
    isNameGood = isAllOf(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
  }
  // For "[::1]:443" the name is "[::1]" and the rest ":443". A colon with nothing after it fails,
  // as IsPort refuses an empty text.
  const std::string_view rest = text.substr(name.size());
  return isNameGood && (rest.empty() || (rest.starts_with(':') && IsPort(rest.substr(1))));
}

}  // namespace

// Parsing and checking come before the state is touched, so a text that throws leaves the earlier
// settings in force.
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

std::string Settings::GetHost(std::string_view key) {
  std::string host = GetString(key);
  // A value of the wrong type has already been reported by GetString and arrives here empty, so it
  // is not reported twice.
  if (host.empty() || IsHost(host)) return host;
  if (state->reportedKeys.emplace(key).second) {
    Log::Warning(
        "The setting \"{}\" must be a host name or address, with a port if need be, such as "
        "\"example.com:8443\"; \"{}\" is not one, so nothing is sent there",
        key, host);
  }
  return "";
}

float Settings::GetFloat(std::string_view key, float fallback) {
  return Get(key, fallback, &json::is_number, "a number");
}

}  // namespace zv
