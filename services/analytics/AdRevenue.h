#pragma once

#include <optional>
#include <string>

namespace zv::services {

/// What one showing of an ad earned, in US dollars, and where.
struct AdRevenue {
  std::string source;
  std::optional<double> dollars;
  std::string network;
  std::string unit;
  std::string placement;
};

}  // namespace zv::services
