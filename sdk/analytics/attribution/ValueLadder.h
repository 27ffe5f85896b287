#pragma once

#include <cstdint>
#include <string>

namespace zv::sdk {

/// A rung of the ladder on which a player's estimated ad revenue is reported. The rungs start a thousandth of a dollar
/// apart and widen to a cent; counting in thousandths keeps them exact.
struct LadderStep {
  int64_t thousandths = 0;

  /// The highest rung at or below `dollars`, once that is rounded to a thousandth.
  static LadderStep Snap(double dollars);

  LadderStep Next() const;
  double Dollars() const { return static_cast<double>(thousandths) / 1000; }
  /// "TL_conv_est_0f050" for five cents.
  std::string EventName() const;
};

}  // namespace zv::sdk
