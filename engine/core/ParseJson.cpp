/*
 * Turns JSON text into a value from the events of nlohmann's SAX parser. Open containers wait on a
 * stack; a scalar goes into the innermost one at once, a container into its parent when it closes,
 * and a value that finds the stack empty becomes the root. A handler that returns false stops the
 * parse with its reason kept in _error, which Take then throws.
 */
#include "engine/core/ParseJson.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace zv {
namespace {

// The parser's error for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

/// Builds the value bottom up, so that nothing recurses, and finds an ordered object's keys through an index: the
/// ordered objects' own lookup is linear, which made parsing quadratic.
template <class Json>
class Builder {
 public:
  static constexpr bool kIsOrdered = std::is_same_v<Json, nlohmann::ordered_json>;
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  explicit Builder(std::string_view text) : _text(text) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(number_integer_t value) { return Add(value); }
  bool number_unsigned(number_unsigned_t value) { return Add(value); }
  bool number_float(number_float_t value, const string_t&) { return Add(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool start_object(size_t) { return Open(Json::object()); }
  bool start_array(size_t) { return Open(Json::array()); }
  // The key waits in its own container, so it survives while a nested value is built above it on
  // the stack.
  bool key(string_t& key) {
    _open.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) {
    const std::string_view before = _text.substr(0, std::min(position, _text.size()) - (position > 0 ? 1 : 0));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    _error = fmt::format("{} at line {}", error.id == kNumberOverflow ? "a number is too large" : "not JSON", line);
    return false;
  }

  Json Take() {
    if (!_error.empty()) throw std::runtime_error(_error);
    return std::move(_root);
  }

 private:
  struct Container {
    Json value;
    string_t key;                                 // Of the member whose value comes next.
    std::unordered_map<string_t, size_t> places;  // Of an ordered object's members.
  };

  bool Open(Json container) {
    // Sixty-four containers may be open at once; the next one fails before it is stored.
    if (_open.size() == kDeepestJsonNesting) {
      _error = fmt::format("nested more than {} deep", kDeepestJsonNesting);
      return false;
    }
    _open.push_back({.value = std::move(container), .key = {}, .places = {}});
    return true;
  }

  bool Close() {
    Json done = std::move(_open.back().value);
    // Popped before Add, which must find the parent on top, or an empty stack for the root.
    _open.pop_back();
    return Add(std::move(done));
  }

  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
      return true;
    }
    Container& parent = _open.back();
    if (parent.value.is_array()) {
      parent.value.template get_ref<typename Json::array_t&>().push_back(std::move(value));
      return true;
    }
    auto& members = parent.value.template get_ref<typename Json::object_t&>();
    if constexpr (kIsOrdered) {
      // try_emplace copies the key, which is still needed below. In {"a":1,"b":2,"a":3} the second
      // "a" finds place 0, and the result is {"a":3,"b":2}.
      const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
      if (isNew) {
        members.emplace_back(std::move(parent.key), std::move(value));
      } else {
        members.begin()[place->second].second = std::move(value);
      }
    } else {
      members.insert_or_assign(std::move(parent.key), std::move(value));
    }
    return true;
  }

  std::string_view _text;
  std::vector<Container> _open;
  Json _root;
  std::string _error;
};

}  // namespace

template <class Json>
Json ParseJson(std::string_view text) {
  Builder<Json> builder(text);
  Json::sax_parse(text, &builder);
  return builder.Take();
}

// The template's body is visible only here, so another JSON type needs its own line here and in
// the header.
template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);

}  // namespace zv
