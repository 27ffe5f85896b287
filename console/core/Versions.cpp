/*
 * Splits both dotted versions into whole numbers and lets the first differing pair decide.
 */
#include "console/core/Versions.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "engine/core/TextFormat.h"

namespace zv::console {
namespace {

std::vector<int> PartsOf(std::string_view version) {
  std::vector<int> parts;
  for (size_t start = 0;;) {
    const size_t dot = version.find('.', start);
    // For the last part `dot` is npos, and substr cuts the oversized length at the end of the
    // text.
    const std::string_view part = version.substr(start, dot - start);
    const std::optional<int> number = ParseInt(part);
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" in version \"{}\" is not a number", part, version));
    parts.push_back(*number);
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  // Both are parsed in full first, so a bad part throws even where an earlier one would decide.
  const std::vector<int> mine = PartsOf(thisVersion);
  const std::vector<int> from = PartsOf(fromVersion);
  for (size_t i = 0; i < std::min(mine.size(), from.size()); ++i) {
    if (mine[i] != from[i]) return mine[i] > from[i];
  }
  // With all shared parts equal, the longer wins: "1.2.0" against "1.2" is 3 >= 2, true.
  return mine.size() >= from.size();
}

}  // namespace zv::console
