/*
 * Converts a Value between its held type and the others. The template To in the header picks
 * ToBool, ToInteger, ToReal or ToString by the wanted type, and the first two fall back on ToReal
 * for what they do not treat themselves. A failed conversion ends in ThrowNot, which quotes the
 * value's text form.
 */
#include "sdk/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/TextFormat.h"
#include "sdk/core/utilities/SerializingUtility.h"

namespace zv::sdk {
namespace {

[[noreturn]] void ThrowNot(const Value& value, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", value.ToString(), wanted));
}

// A template, so that a float is formatted as a float: 0.1f gives "0.1", where widening it to
// double first would give "0.10000000149011612".
template <class Real>
std::string RealToString(Real real) {
  if (std::isfinite(real)) return fmt::format("{}", real);
  return std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity";
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  // The four-iterator form also compares lengths, so "truest" is not "true". The unsigned char
  // parameter matters because std::tolower is undefined for negative values.
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

// The text must not be null. Without this overload a literal would be ambiguous between
// std::string_view and std::string.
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
  if (Is<float>()) return RealToString(As<float>());
  if (Is<double>()) return RealToString(As<double>());
  return SerializingUtility::ToJson(*this);
}

bool Value::operator==(const Value& other) const {
  // An int 3 equals an int64_t 3, but not a double 3.0, because the variants then hold different
  // alternatives.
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
    // Taken directly, since a double would lose digits above 2^53: 9007199254740993 would become
    // 9007199254740992.
    integer = As<int64_t>();
  } else if (const auto* text = std::get_if<std::string>(&_value)) {
    const std::optional<int64_t> parsed = ParseInt64(*text);
    if (!parsed) ThrowNot(*this, "an integer");
    integer = *parsed;
  } else {
    const double rounded = std::nearbyint(ToReal());
    // Written as a negation so that NaN fails too; casting NaN or a number beyond int64_t would be
    // undefined.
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
  if (const auto* text = std::get_if<std::string>(&_value)) {
    if (const std::optional<double> parsed = ParseDouble(*text)) return *parsed;
    // These are matched by their exact ToString spelling, so "Infinity" is read back as it was
    // written.
    for (const double special : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
      if (*text == Value(special).ToString()) return special;
    }
  }
  ThrowNot(*this, "a number");
}

}  // namespace zv::sdk
