#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Numbers as text and back, the same in every locale.
namespace zv {

/// A number, a bool or a text on its way into a pattern. It only views a text, so do not keep it.
class FormatArgument {
 public:
  template <std::integral Whole>
  FormatArgument(Whole value) : _value(static_cast<int64_t>(value)) {}
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  FormatArgument(bool value) : FormatArgument(value ? "True" : "False") {}
  FormatArgument(const char* text) : _value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : _value(text) {}
  FormatArgument(const std::string& text) : _value(std::string_view(text)) {}

  std::string Format(std::string_view format) const;

 private:
  std::variant<int64_t, float, double, std::string_view> _value;
};

/// A number in one of these formats. A float counts with 7 digits and a double with 15; halves round away from zero.
///
///     ""        as many digits as it has             0.5, 12, 1E+20
///     "F2"      exactly two decimals                 0.50
///     "00.0#"   0 is a digit, # one if it is not 0   00.5
inline std::string FormatNumber(FormatArgument number, std::string_view format = "") { return number.Format(format); }

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills in "{index}" and "{index:format}"; "{{" and "}}" give a brace. Patterns can come from outside, so a
/// placeholder that is malformed or has no argument stays as written.
///
///     FormatText("{0:0.0}% {1}", 94.25f, "perfect")    // "94.3% perfect"
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
  return FormatTextList(pattern, {FormatArgument(arguments)...});
}

// Each gives nothing unless the whole text, spaces around it aside, is one finite decimal number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace zv
