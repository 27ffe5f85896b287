#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace zv {

/// Copying, printing or freeing a JSON value recurses, so text from outside may nest no deeper than this.
constexpr int kDeepestJsonNesting = 64;

/// Parses text that came from outside, in time linear in its length; a key given twice keeps its first place and its
/// last value. Throws std::runtime_error with a reason fit for a log line, such as "not JSON at line 3".
template <class Json>
Json ParseJson(std::string_view text);

/// As ParseJson, but a text that cannot be used gives a discarded value, for a caller that only checks the type.
template <class Json>
Json ParseJsonOrDiscarded(std::string_view text) {
  try {
    return ParseJson<Json>(text);
  } catch (const std::runtime_error&) {
    return Json::value_t::discarded;
  }
}

extern template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);

}  // namespace zv
