#pragma once

#include <array>

#include "engine/audio/synth/Recipe.h"
#include "engine/core/Random.h"

namespace zv {

inline constexpr int kSampleRate = 44100;

/// Makes the raw wave of one layer, a sample at a time.
class Oscillator {
 public:
  Oscillator(Wave wave, uint64_t seed) : _wave(wave), _random(seed) {}

  float Next(float hz);

 private:
  /// One overtone of a struck thing, and how many times a second it falls to 1/e.
  struct Partial {
    float ratio;
    float gain;
    float damping;
  };
  using Partials = std::array<Partial, 5>;

  float Struck(const Partials& partials, float hz) const;
  float Pop(float popsPerSample);

  Wave _wave;
  RandomStream _random;
  double _cycles = 0;
  float _seconds = 0;
  float _pop = 0;
};

/// A state-variable filter, which stays stable while its frequency slides.
class ResonantFilter {
 public:
  explicit ResonantFilter(const SoundFilter& settings);

  void SetFrequency(float hz);
  float Next(float input);

 private:
  SoundFilter::Kind _kind;
  float _damping;
  float _gain = 0;
  float _band = 0;
  float _low = 0;
};

}  // namespace zv
