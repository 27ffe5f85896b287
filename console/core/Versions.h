#pragma once

#include <string_view>

namespace zv::console {

/// Compares dotted version numbers part by part: "1.10" is at least "1.9", and "1.2" is not "1.2.0". Throws
/// std::invalid_argument for a part that is not a whole number.
bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

}  // namespace zv::console
