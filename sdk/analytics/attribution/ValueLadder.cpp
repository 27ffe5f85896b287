/*
 * Does the ladder's arithmetic in whole thousandths: the size of a value decides the distance
 * between rungs, Snap rounds down to a multiple of it and Next adds it.
 */
#include "sdk/analytics/attribution/ValueLadder.h"

#include <fmt/core.h>

#include <cmath>

namespace zv::sdk {
namespace {

int64_t DistanceToNextRung(int64_t thousandths) {
  if (thousandths < 50) return 1;
  if (thousandths < 100) return 2;
  if (thousandths < 600) return 5;
  return 10;
}

}  // namespace

LadderStep LadderStep::Snap(double dollars) {
  // For example, 0.1234 rounds to 123, where the distance is 5, so the rung is 120.
  const int64_t rounded = std::llrint(dollars * 1000);
  return {rounded - rounded % DistanceToNextRung(rounded)};
}

LadderStep LadderStep::Next() const { return {thousandths + DistanceToNextRung(thousandths)}; }

std::string LadderStep::EventName() const {
  return fmt::format("TL_conv_est_{}f{:03}", thousandths / 1000, thousandths % 1000);
}

}  // namespace zv::sdk
