/*
 * Fills placeholders such as "{0}" or "{1:F2}" in a pattern with formatted arguments. A finite
 * number first becomes a Decimal, a string of digits with the place of its point; then the format
 * picks a Layout, and Print rounds the digits and lays them out. NaN and the infinities bypass
 * this and ignore the format, as text arguments do.
 */
#include "engine/core/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// No int64_t has more than 19 digits, so whole numbers never get an exponent.
constexpr int kWholeDigits = 19;
constexpr int kMostDecimals = 99;

/// A number as its decimal digits, so that it is rounded as it reads and not as it is stored.
struct Decimal {
  bool isNegative = false;
  std::string digits;
  // Trailing zeros aside, 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
  int point = 0;  ///< How many of the digits stand before the decimal point; may lie outside them.

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  // Halves go away from zero by the digits as they read: 2.675 to two decimals gives 2.68, though
  // the double lies just below 2.675.
  void Round(int decimals) {
    const bool roundsUp = DigitAt(point + decimals) >= '5';
    digits.resize(std::clamp<int>(point + decimals, 0, digits.size()));
    if (!roundsUp) return;
    while (digits.ends_with('9')) digits.pop_back();
    // Nothing is left to count up, so a new leading digit is needed: 9.99 to one decimal loses
    // both kept nines and becomes "1" with point 2, which prints as 10.0.
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

struct Layout {
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = kMostDecimals;
};

Decimal ToDecimal(double value, int digitCount) {
  const std::string text = fmt::format("{:.{}e}", std::abs(value), digitCount - 1);  // "d.ddde+xx"
  const size_t exponentAt = text.find('e');
  return {value < 0, text[0] + text.substr(2, exponentAt - 2), std::stoi(text.substr(exponentAt + 1)) + 1};
}

Decimal ToDecimal(int64_t value) {
  // Dropping the sign from the text avoids negating the lowest int64_t, which would overflow.
  const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return {value < 0, digits, static_cast<int>(digits.size())};
}

std::string Print(Decimal number, Layout layout) {
  number.Round(layout.mostDecimals);
  // Tested after rounding, so that -0.001 under "F2" prints as 0.00 without a minus.
  const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
  std::string text = number.isNegative && !isZero ? "-" : "";
  const int wholeDigits = std::max(isZero ? 0 : number.point, layout.leastWholeDigits);
  for (int i = -wholeDigits; i < 0; ++i) text += number.DigitAt(number.point + i);

  // Zeros beyond the least decimals are dropped: under "0.0##", 1.5 prints as 1.5 and 2 as 2.0.
  int decimals = layout.mostDecimals;
  while (decimals > layout.leastDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

std::string PrintGeneral(Decimal number, int digitCount) {
  const int exponent = number.point - 1;
  // With a float's seven digits, 0.0001 prints in full, 0.00001 as 1E-05 and 10000000 as 1E+07.
  if (exponent > -5 && exponent < digitCount) return Print(number, {});
  number.point = 1;
  return fmt::format("{}E{:+03}", Print(number, {}), exponent);
}

std::string FormatDecimal(const Decimal& number, int digitCount, std::string_view format) {
  if (format.starts_with('F') || format.starts_with('f')) {
    const int decimals = std::clamp(ParseInt(format.substr(1)).value_or(2), 0, kMostDecimals);
    return Print(number, {1, decimals, decimals});
  }
  if (format.empty() || format.find_first_not_of("0#.") != format.npos) return PrintGeneral(number, digitCount);

  const std::string_view whole = format.substr(0, format.find('.'));
  // Without a point, whole spans the format, and min keeps substr from starting past the end and
  // throwing. "0.0#" asks for at least one whole digit and one to two decimals.
  const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
  const auto countZeros = [](std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '0'));
  };
  return Print(number, {countZeros(whole), countZeros(decimals), static_cast<int>(decimals.size())});
}

std::string FormatReal(double value, int digitCount, std::string_view format) {
  // NaN and infinity must be caught here, as their text has no exponent for ToDecimal to read.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return FormatDecimal(ToDecimal(value, digitCount), digitCount, format);
}

/// The text for what stands between two braces, if that is a placeholder with an argument.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  return arguments.begin()[*index].Format(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::Format(std::string_view format) const {
  if (const auto* whole = std::get_if<int64_t>(&_value)) return FormatDecimal(ToDecimal(*whole), kWholeDigits, format);
  if (const auto* real = std::get_if<float>(&_value)) return FormatReal(*real, kFloatDigits, format);
  if (const auto* real = std::get_if<double>(&_value)) return FormatReal(*real, kDoubleDigits, format);
  return std::string(std::get<std::string_view>(_value));
}

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = pattern[0] == '{' && !isEscape ? pattern.find('}') : pattern.npos;
    // When the placeholder cannot be filled, only its brace is copied and the scan goes on behind
    // it, so "{x{0}" with 7 gives "{x7".
    if (const auto filled = close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern[0];
      pattern.remove_prefix(isEscape ? 2 : 1);
    }
  }
  return text;
}

}  // namespace zv
