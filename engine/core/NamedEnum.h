#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Declares a scoped enumeration that knows the names of its values, which count from 0.
///
///     ZV_NAMED_ENUM(Suit, Hearts, Spades);
///     ToString(Suit::Hearts);        // "Hearts"
///     ParseEnum<Suit>("Spades");     // Suit::Spades
#define ZV_NAMED_ENUM(Type, ...)                                                    \
  enum class Type { __VA_ARGS__ };                                                  \
  constexpr std::string_view SpellEnumerators(Type) { return #__VA_ARGS__; }        \
  constexpr std::string_view ToString(Type value) { return ::zv::EnumName(value); } \
  static_assert(SpellEnumerators(Type{}).find('=') == std::string_view::npos, "the values count from 0")

namespace zv {

/// How many values a named enumeration has.
template <class Enum>
inline constexpr int kEnumCount = [] {
  const std::string_view list = SpellEnumerators(Enum{});
  return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}();

/// The names of its values, in order.
template <class Enum>
inline constexpr auto kEnumNames = [] {
  std::array<std::string_view, kEnumCount<Enum>> names;
  std::string_view rest = SpellEnumerators(Enum{});
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find_first_of(", "));
    rest.remove_prefix(name.size());
  }
  return names;
}();

/// Its values, in order.
template <class Enum>
inline constexpr auto kEnumValues = [] {
  std::array<Enum, kEnumCount<Enum>> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
  return values;
}();

/// The value with that number, or nothing when there is none.
template <class Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
  if (number < 0 || number >= kEnumCount<Enum>) return std::nullopt;
  return static_cast<Enum>(number);
}

/// The value's name; empty for a number that names none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const int number = static_cast<int>(value);
  return EnumFromInt<Enum>(number) ? kEnumNames<Enum>[static_cast<size_t>(number)] : std::string_view();
}

/// The value with exactly that name, or nothing.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  const auto& names = kEnumNames<Enum>;
  return EnumFromInt<Enum>(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
}

}  // namespace zv
