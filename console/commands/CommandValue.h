#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/NamedEnum.h"

namespace zv::console {

/// The types that the commands panel has editors for. An enumeration travels as the name of its value.
enum class ValueKind { Bool, UInt32, Int32, Int64, UInt64, Float, Double, String, Enum, Other };

/// A command's argument or result; empty for a type without an editor.
using CommandValue =
    std::variant<std::monostate, bool, uint32_t, int32_t, int64_t, uint64_t, float, double, std::string>;

bool IsInteger(ValueKind kind);
bool IsDecimal(ValueKind kind);

/// The text form of a value: True or False, the shortest form of a number that reads back the same, the name of an
/// enumeration's value, or "null" when empty.
std::string ToText(const CommandValue& value);

/// The text read as a value of that kind. On failure `error` says why, in words for the one who typed it.
std::optional<CommandValue> ParseValue(ValueKind kind, std::string_view text, std::string& error);

/// Where T stands among the alternatives of a variant.
template <class T, class... Alternatives>
constexpr size_t IndexIn(const std::variant<Alternatives...>*) {
  size_t index = 0;
  (void)((std::is_same_v<T, Alternatives> || (++index, false)) || ...);
  return index;
}

template <class T>
concept NamedEnumeration = std::is_enum_v<T> && requires {
  SpellEnumerators(T{});
};

/// How a C++ type maps to an editor.
template <class T>
struct ValueTraits {
  static constexpr ValueKind kKind = ValueKind::Other;
  static CommandValue To(const T&) { return {}; }
  static T From(const CommandValue&) { return T{}; }
};

template <class T>
requires(std::is_same_v<T, bool> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> ||
         std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, float> ||
         std::is_same_v<T, double> || std::is_same_v<T, std::string>) struct ValueTraits<T> {
  static constexpr ValueKind kKind = static_cast<ValueKind>(IndexIn<T>(static_cast<CommandValue*>(nullptr)) - 1);
  static CommandValue To(const T& value) { return value; }
  /// An empty value, from an argument without an editor, reads as the type's default.
  static T From(const CommandValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
  }
};

template <NamedEnumeration T>
struct ValueTraits<T> {
  static constexpr ValueKind kKind = ValueKind::Enum;
  static CommandValue To(const T& value) { return std::string(ToString(value)); }
  static T From(const CommandValue& value) {
    const std::string* name = std::get_if<std::string>(&value);
    return name ? ParseEnum<T>(*name).value_or(T{}) : T{};
  }
  static std::vector<std::string> Names() { return {kEnumNames<T>.begin(), kEnumNames<T>.end()}; }
};

}  // namespace zv::console
