#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace zv {

/// A stream of random numbers that is the same on every platform for the same seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t Bits();
  /// From 0 to 1, both included.
  float Value();
  /// From `min` to `max`, both included.
  float Real(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to but not including `end`; `min` when there is no such number.
  int Int(int min, int end);

 private:
  uint64_t _state;
};

/// The application's seeded random numbers.
class Random {
 public:
  static RandomStream& Rules();
  /// A second stream for particles and the like, so that a change of looks never changes how a seed plays.
  static RandomStream& Effects();

  static float Value() { return Rules().Value(); }
  static float Real(float min, float max) { return Rules().Real(min, max); }
  static int Int(int min, int end) { return Rules().Int(min, end); }

  template <class List>
  static void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) std::swap(list[left - 1], list[Int(0, left)]);
  }
};

}  // namespace zv
