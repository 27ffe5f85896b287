#pragma once

#include <algorithm>

namespace zv::quick_math {

/// Where the operands of a question come from: a product's from `min` to `max` − 1, and a sum's from the same range
/// times `multiplier`. It widens at each correct answer and narrows at a continue, within bounds: every value stays
/// short enough for a card and far inside an `int`, and no operand is ever 0 nor any range empty.
struct QuickMath_Range {
  static constexpr int kStartMin = 1;
  static constexpr int kStartMax = 10;
  static constexpr float kStartMultiplier = 3;
  /// Beyond this, a product would no longer fit on a card.
  static constexpr int kLargestMax = 999;

  int min = kStartMin;
  int max = kStartMax;
  float multiplier = kStartMultiplier;

  /// Harder: each end grows by 15 %, and at least by 1, and sums by 10 % more.
  void StepUp() {
    if (Grown(max) > kLargestMax) return;
    min = Grown(min);
    max = Grown(max);
    multiplier *= kMultiplierStep;
  }

  /// Easier: each end shrinks by as much, and sums by 10 % less; an operand stays at 1 or more, and a sum's range
  /// as wide as a product's at least.
  void StepDown() {
    min = std::max(1, Shrunk(min));
    max = std::max(Shrunk(max), min + 1);
    multiplier = std::max(1.0f, multiplier / kMultiplierStep);
  }

 private:
  static constexpr float kMultiplierStep = 1.1f;

  // In whole numbers, so that 1.15 × 20 is 23 and not a hair below.
  static int Grown(int value) {
    const int grown = value * 115 / 100;
    return grown == value ? value + 1 : grown;
  }
  static int Shrunk(int value) {
    const int shrunk = value * 100 / 115;
    return shrunk == value ? value - 1 : shrunk;
  }
};

}  // namespace zv::quick_math
