#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace zv::platform {

/// Where Files::MoveAside puts a file: the first of "<name>.damaged", "<name>.damaged2", ... that is not taken.
template <class IsTaken>
std::string FreeDamagedName(std::string_view name, IsTaken isTaken) {
  std::string candidate = fmt::format("{}.damaged", name);
  for (int number = 2; isTaken(candidate); ++number) candidate = fmt::format("{}.damaged{}", name, number);
  return candidate;
}

}  // namespace zv::platform
