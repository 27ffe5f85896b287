#include <gtest/gtest.h>

#include "tools/monkey/Monkey.h"

namespace zv {
namespace {

constexpr double kMinutes = 3;

/// A seed for each way the ads behave, each of which once caught an auto-player reading a game that was gone or had
/// nothing on screen; zelvantra-monkey plays many more, and for longer.
class MonkeyTest : public testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, PlaysTheWholeGameWithoutAFault) {
  const uint64_t seed = GetParam();
  Harness hands(monkey::Monkey::OptionsFor(seed));
  try {
    monkey::Monkey(hands, seed).Play(kMinutes * 60);
  } catch (const monkey::Fault& fault) {
    FAIL() << fault.what() << "\nReplay it with: build/zelvantra-monkey --seed " << seed << " --minutes " << kMinutes;
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values(27, 1, 5));

}  // namespace
}  // namespace zv
