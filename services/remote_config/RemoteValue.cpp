/*
 * Reads typed values out of a setting's text, giving nothing unless the whole text fits the type.
 */
#include "services/remote_config/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zv::services {

std::optional<double> RemoteValue::AsDouble() const {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The end check refuses "45x", and isfinite refuses "inf", "nan" and overflows such as 1e999.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int64_t> RemoteValue::AsLong() const {
  int64_t whole = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
  // Integers are tried first because a double would round large ones.
  if (error == std::errc() && end == text.data() + text.size()) return whole;

  // Some writers of JSON give 45 as 45.0.
  constexpr double kLargestExact = 0x1p53;
  const std::optional<double> real = AsDouble();
  // So 45.0 gives 45 and 45.5 gives nothing. Above 2^53 a double can no longer tell neighbouring
  // integers apart.
  if (!real || *real != std::trunc(*real) || std::abs(*real) > kLargestExact) return std::nullopt;
  return static_cast<int64_t>(*real);
}

std::optional<bool> RemoteValue::AsBool() const {
  std::string word = text;
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

}  // namespace zv::services
