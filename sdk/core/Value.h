#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zv::sdk {

class Value;
using ValueList = std::vector<Value>;

/// Named values in the order in which they were added: `{{"LevelIndex", 3}, {"LevelTag", "DrawCircle"}}`.
class ValueMap {
 public:
  struct Entry;

  ValueMap();
  ValueMap(std::initializer_list<Entry> entries);
  ValueMap(const ValueMap&);
  ValueMap(ValueMap&&) noexcept;
  ValueMap& operator=(const ValueMap&);
  ValueMap& operator=(ValueMap&&) noexcept;
  ~ValueMap();

  /// The key's value; a missing key is added, as null, after the others.
  Value& operator[](std::string_view key);
  /// Adds a key that the map does not hold yet, after the others, without looking for it.
  void AddNew(std::string key, Value value);
  /// The key's value; a missing key throws std::out_of_range.
  const Value& At(std::string_view key) const;
  /// The key's value, or null.
  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Remove(std::string_view key);

  size_t size() const;
  bool empty() const { return size() == 0; }
  const Entry* begin() const;
  const Entry* end() const;

  /// The same keys with the same values, in any order.
  bool operator==(const ValueMap& other) const;

 private:
  std::vector<Entry> _entries;
};

/// One value of an analytics event or of the user data: null, a boolean, a number, a text, a list or a map.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, ValueList, ValueMap>;

  Value() = default;
  template <class Number>
  requires std::is_arithmetic_v<Number> Value(Number number) {
    if constexpr (std::is_same_v<Number, bool> || std::is_floating_point_v<Number>) {
      _value = number;
    } else if constexpr (std::is_same_v<decltype(+number), int>) {
      _value = int{number};
    } else {
      _value = static_cast<int64_t>(number);
    }
  }
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(ValueList list);
  Value(ValueMap map);

  bool IsNull() const { return Is<std::monostate>(); }
  bool IsInteger() const { return Is<int>() || Is<int64_t>(); }
  bool IsNumber() const { return IsInteger() || Is<float>() || Is<double>(); }
  /// Whether it holds exactly a T.
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  /// The T that it holds; any other type throws std::bad_variant_access.
  template <class T>
  const T& As() const {
    return std::get<T>(_value);
  }
  /// Converts between booleans, numbers and texts, and a list to a vector of them; a real is rounded to the nearest
  /// integer. Throws std::invalid_argument when the value has no such form or does not fit.
  template <class T>
  T To() const;
  /// The text form: "True" or "False", the shortest form of a number, nothing for null, JSON for a list or a map.
  std::string ToString() const;
  const Variant& Held() const { return _value; }

  /// Integers are equal whatever their width; everything else must have the same type.
  bool operator==(const Value& other) const;

 private:
  bool ToBool() const;
  int64_t ToInteger(int64_t min, int64_t max) const;
  double ToReal() const;

  Variant _value;
};

struct ValueMap::Entry {
  std::string key;
  Value value;
};

template <class T>
T Value::To() const {
  if constexpr (std::is_same_v<T, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<T, bool>) {
    return ToBool();
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(ToInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ToReal());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ToString();
  } else if constexpr (std::is_same_v<T, ValueMap>) {
    return As<ValueMap>();
  } else {
    T list;
    for (const Value& item : As<ValueList>()) list.push_back(item.To<typename T::value_type>());
    return list;
  }
}

}  // namespace zv::sdk
