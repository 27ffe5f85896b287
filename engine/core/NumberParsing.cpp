/*
 * Turns text into numbers, and gives nothing unless the whole text, apart from surrounding blanks,
 * is one number that fits the type.
 */
#include <charconv>
#include <sstream>

#include "engine/core/TextFormat.h"

namespace zv {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr const char* kSpaces = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpaces);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

template <class Whole>
std::optional<Whole> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so "+5" is read as "5"; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Whole value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = Trim(text);
  // Shuts out words such as "nan" and hexadecimal such as "0x1F", whatever the stream would make
  // of them.
  if (text.find_first_not_of("0123456789+-.eE") != text.npos) return std::nullopt;
  std::istringstream stream{std::string(text)};
  // The global locale may use a decimal comma; the classic one reads a point.
  stream.imbue(std::locale::classic());
  Real value = 0;
  return stream >> value && stream.eof() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

}  // namespace zv
