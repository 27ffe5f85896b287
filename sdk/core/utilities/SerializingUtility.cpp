#include "sdk/core/utilities/SerializingUtility.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/ParseJson.h"

namespace zv::sdk::SerializingUtility {
namespace {

using Json = nlohmann::ordered_json;

struct Encoder {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& plain) const { return plain; }
  /// By way of its text, so that 0.1f is written as 0.1 and not with the digits that widening adds.
  Json operator()(float real) const { return (*this)(Value(Value(real).ToString()).To<double>()); }
  /// One that is not finite goes as a text: JSON has no number for it, and a null would not load again.
  Json operator()(double real) const { return std::isfinite(real) ? Json(real) : Json(Value(real).ToString()); }
  Json operator()(const ValueList& list) const {
    Json array = Json::array();
    for (const Value& item : list) array.push_back(std::visit(*this, item.Held()));
    return array;
  }
  Json operator()(const ValueMap& map) const {
    // The keys are known to differ, and the object's own lookup is linear.
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    for (const auto& [key, value] : map) members.emplace_back(key, std::visit(*this, value.Held()));
    return object;
  }
};

Value Decode(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    ValueList list;
    for (const Json& item : json) list.push_back(Decode(item));
    return list;
  }
  if (json.is_object()) {
    ValueMap map;
    for (const auto& [key, value] : json.items()) map.AddNew(key, Decode(value));
    return map;
  }
  return {};
}

}  // namespace

std::string ToJson(const Value& value) {
  return std::visit(Encoder{}, value.Held()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value FromJson(std::string_view json) {
  try {
    return Decode(ParseJson<Json>(json));
  } catch (const std::runtime_error& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace zv::sdk::SerializingUtility
