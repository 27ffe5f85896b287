/*
 * Implements the seeded generator and holds the application's two streams.
 */
#include "engine/core/Random.h"

#include "engine/core/AppLocal.h"

namespace zv {
namespace {

AppLocal<RandomStream> rules;
AppLocal<RandomStream> effects;

}  // namespace

// SplitMix64: the standard library's distributions differ between implementations.
uint64_t RandomStream::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and 0xFFFFFF / 0xFFFFFF gives 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomStream::Int(int min, int end) {
  if (end <= min) return min;
  // The span is taken in 64 bits because end - min can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{end} - min)));
}

RandomStream& Random::Rules() { return *rules; }
RandomStream& Random::Effects() { return *effects; }

}  // namespace zv
