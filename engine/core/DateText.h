#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

// Dates as text and back, the same in every locale. In a pattern, "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff"
// (milliseconds) stand for that many digits, and everything else for itself.
namespace zv {

inline constexpr std::string_view kIsoDateTime = "yyyy-MM-ddTHH:mm:ssZ";
inline constexpr std::string_view kIsoDateTimeMilliseconds = "yyyy-MM-ddTHH:mm:ss.fffZ";
/// The form that a date takes in saves and analytics.
inline constexpr std::string_view kInvariantDateTime = "MM/dd/yyyy HH:mm:ss";

std::string FormatDate(DateTime time, std::string_view pattern = kInvariantDateTime);
/// Nothing unless the whole text fits the pattern and names a date that exists.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern = kInvariantDateTime);

}  // namespace zv
