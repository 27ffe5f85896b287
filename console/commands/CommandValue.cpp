#include "console/commands/CommandValue.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/TextFormat.h"

namespace zv::console {
namespace {

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
  T value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<CommandValue> Wrap(std::optional<T> value) {
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace

bool IsInteger(ValueKind kind) {
  return kind == ValueKind::UInt32 || kind == ValueKind::Int32 || kind == ValueKind::Int64 || kind == ValueKind::UInt64;
}

bool IsDecimal(ValueKind kind) { return kind == ValueKind::Float || kind == ValueKind::Double; }

std::string ToText(const CommandValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) return "null";
        if constexpr (std::is_same_v<T, bool>) return held ? "True" : "False";
        if constexpr (std::is_same_v<T, std::string>) return held;
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return fmt::format("{}", held);
      },
      value);
}

std::optional<CommandValue> ParseValue(ValueKind kind, std::string_view text, std::string& error) {
  std::optional<CommandValue> value;
  switch (kind) {
    case ValueKind::Int32:
      value = Wrap(ParseInt(text));
      break;
    case ValueKind::Int64:
      value = Wrap(ParseInt64(text));
      break;
    case ValueKind::UInt32:
      value = Wrap(ParseUnsigned<uint32_t>(text));
      break;
    case ValueKind::UInt64:
      value = Wrap(ParseUnsigned<uint64_t>(text));
      break;
    case ValueKind::Float:
      value = Wrap(ParseFloat(text));
      break;
    case ValueKind::Double:
      value = Wrap(ParseDouble(text));
      break;
    case ValueKind::String:
    case ValueKind::Enum:
      return CommandValue(std::string(text));
    case ValueKind::Bool:
      if (text == "True" || text == "False") return CommandValue(text == "True");
      break;
    case ValueKind::Other:
      return CommandValue();
  }
  if (!value) {
    const char* wanted =
        IsInteger(kind)
            ? (kind == ValueKind::UInt32 || kind == ValueKind::UInt64 ? "a whole number from 0 up" : "a whole number")
        : IsDecimal(kind) ? "a number"
                          : "True or False";
    error = text.empty() ? fmt::format("Empty: type {}", wanted) : fmt::format("\"{}\" is not {}", text, wanted);
  }
  return value;
}

}  // namespace zv::console
