#include "sdk/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "sdk/core/utilities/SerializingUtility.h"

namespace zv::sdk {
namespace {

[[noreturn]] void ThrowNot(const Value& value, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", value.ToString(), wanted));
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

Value::Value(const char* text) : _value(std::string(text)) {}
Value::Value(std::string_view text) : _value(std::string(text)) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(ValueList list) : _value(std::move(list)) {}
Value::Value(ValueMap map) : _value(std::move(map)) {}

std::string Value::ToString() const {
  if (IsNull()) return "";
  if (Is<std::string>()) return As<std::string>();
  if (Is<bool>()) return As<bool>() ? "True" : "False";
  if (IsInteger()) return std::to_string(To<int64_t>());
  if (Is<float>()) return fmt::format("{}", As<float>());
  if (Is<double>()) return fmt::format("{}", As<double>());
  return SerializingUtility::ToJson(*this);
}

bool Value::operator==(const Value& other) const {
  if (IsInteger() && other.IsInteger()) return To<int64_t>() == other.To<int64_t>();
  return _value == other._value;
}

bool Value::ToBool() const {
  if (!Is<std::string>()) return ToReal() != 0;
  if (IsWord(As<std::string>(), "true")) return true;
  if (IsWord(As<std::string>(), "false")) return false;
  ThrowNot(*this, "a boolean");
}

int64_t Value::ToInteger(int64_t min, int64_t max) const {
  int64_t integer = 0;
  if (Is<int64_t>()) {
    integer = As<int64_t>();
  } else if (const auto* text = std::get_if<std::string>(&_value)) {
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, integer);
    if (error != std::errc() || stop != end) ThrowNot(*this, "an integer");
  } else {
    const double rounded = std::nearbyint(ToReal());
    if (!(std::abs(rounded) < 0x1p63)) ThrowNot(*this, "in range");
    integer = static_cast<int64_t>(rounded);
  }
  if (integer < min || integer > max) ThrowNot(*this, "in range");
  return integer;
}

double Value::ToReal() const {
  if (Is<bool>()) return As<bool>();
  if (Is<int>()) return As<int>();
  if (Is<int64_t>()) return static_cast<double>(As<int64_t>());
  if (Is<float>()) return As<float>();
  if (Is<double>()) return As<double>();
  if (const auto* text = std::get_if<std::string>(&_value); text && !text->empty()) {
    char* stop = nullptr;
    const double real = std::strtod(text->c_str(), &stop);
    if (stop == text->data() + text->size()) return real;
  }
  ThrowNot(*this, "a number");
}

}  // namespace zv::sdk
