/*
 * Writes dates by a pattern and reads them back. Both directions go through Fields, one number per
 * token, with Split and Join converting to and from a DateTime. ParseDate does little checking of
 * its own: it formats its result again and accepts only an identical text, so a change to
 * FormatDate also changes what can be parsed.
 */
#include "engine/core/DateText.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/TextFormat.h"

namespace zv {
namespace {

using namespace std::chrono;

// The order is shared with Split and Join, which use the same indices. Case matters: "MM" is the
// month and "mm" the minute.
constexpr std::array<std::string_view, 7> kTokens{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using Fields = std::array<int, kTokens.size()>;

/// The index of the token with which `pattern` starts, if any.
std::optional<size_t> FieldAt(std::string_view pattern) {
  const auto token = std::find_if(kTokens.begin(), kTokens.end(), [&](auto text) { return pattern.starts_with(text); });
  return token == kTokens.end() ? std::nullopt : std::optional<size_t>(token - kTokens.begin());
}

Fields Split(DateTime time) {
  // Rounds down rather than toward zero, so a time before 1970 also counts forward from its own
  // midnight: 45,296,789 ms is 12:34:56.789.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const int sinceMidnight = static_cast<int>((time - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          sinceMidnight / 3'600'000,
          sinceMidnight / 60'000 % 60,
          sinceMidnight / 1000 % 60,
          sinceMidnight % 1000};
}

DateTime Join(const Fields& fields) {
  // A day past the month's end runs on into the next: 30 February 2024 becomes 1 March, which
  // ParseDate then notices.
  const sys_days midnight = year(fields[0]) / fields[1] / fields[2];
  return DateTime(midnight) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]) + milliseconds(fields[6]);
}

}  // namespace

std::string FormatDate(DateTime time, std::string_view pattern) {
  const Fields fields = Split(time);
  std::string text;
  while (!pattern.empty()) {
    const std::optional<size_t> field = FieldAt(pattern);
    const size_t width = field ? kTokens[*field].size() : 1;
    text += field ? fmt::format("{:0{}}", fields[*field], width) : std::string(1, pattern[0]);
    pattern.remove_prefix(width);
  }
  return text;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern leaves out keep the values of 1 January 1970, midnight.
  Fields fields = Split(DateTime());
  for (size_t at = 0; at < pattern.size(); ++at) {
    if (const std::optional<size_t> field = FieldAt(pattern.substr(at))) {
      fields[*field] = ParseInt(text.substr(at, kTokens[*field].size())).value_or(0);
      // The loop's own increment takes the last step.
      at += kTokens[*field].size() - 1;
    }
  }
  // A wrong separator, a letter for a digit or the 30th of February all come back as another text.
  const DateTime time = Join(fields);
  return FormatDate(time, pattern) == text ? std::optional(time) : std::nullopt;
}

}  // namespace zv
