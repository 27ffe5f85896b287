#pragma once

#include "sdk/core/Value.h"

namespace zv::sdk::SerializingUtility {

/// One line of JSON, with a map's members in their order.
std::string ToJson(const Value& value);
/// Integers come back as int64_t and reals as double. Throws std::invalid_argument for a text that is not JSON or is
/// nested more than kDeepestJsonNesting deep.
Value FromJson(std::string_view json);

}  // namespace zv::sdk::SerializingUtility
