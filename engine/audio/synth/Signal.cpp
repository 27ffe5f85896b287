/*
 * Makes the raw wave of a layer and filters it, one sample per call. Oscillator advances its phase
 * and clock on each Next and shapes the wave from them, while ResonantFilter carries two
 * integrator values from call to call. Both therefore expect consecutive samples, and a new sound
 * needs new objects.
 */
#include "engine/audio/synth/Signal.h"

namespace zv {

namespace {

// Stays below half the sample rate, beyond which partials would fold back and the tangent in
// SetFrequency would turn negative.
constexpr float kHighestHz = 0.45f * kSampleRate;

float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }
float Sine(double cycles) { return std::sin(2 * kPi * Fraction(cycles)); }

/// A ramp whose jump is rounded over two samples; a sharp one would alias.
float Saw(double cycles, float step) {
  const float phase = Fraction(cycles);
  // Counted in samples, so `step` must be above 0. At step 0.01 and phase 0.005 it is 0.5, and the
  // correction lifts -0.99 by 0.25.
  const float fromJump = (phase < 0.5f ? phase : phase - 1) / step;
  const float nearness = std::max(0.0f, 1 - std::abs(fromJump));
  return 2 * phase - 1 + std::copysign(nearness * nearness, fromJump);
}

}  // namespace

float Oscillator::Next(float hz) {
  static constexpr Partials kMarimba{{{1, 1, 0}, {2, 0.12f, 8}, {3, 0.05f, 14}, {4, 0.35f, 24}, {9.2f, 0.1f, 70}}};
  static constexpr Partials kBell{{{1, 1, 0}, {2, 0.4f, 4}, {3, 0.2f, 8}, {4.2f, 0.12f, 16}, {5.4f, 0.07f, 26}}};
  static constexpr Partials kMetal{
      {{1, 0.7f, 0}, {1.47f, 0.6f, 1}, {2.09f, 0.6f, 2}, {2.76f, 0.4f, 4}, {3.93f, 0.3f, 8}}};

  const float step = hz / kSampleRate;
  // Not wrapped to one cycle: Struck multiplies it by ratios such as 4.2, and those partials would
  // jump at each wrap.
  _cycles += step;
  _seconds += 1.0f / kSampleRate;
  switch (_wave) {
    case Wave::Sine:
      return Sine(_cycles);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Fraction(_cycles + 0.25) - 0.5f);
    case Wave::Square:
      // The two ramps cancel, leaving 1 for the first half cycle and -1 for the second.
      return Saw(_cycles + 0.5, step) - Saw(_cycles, step);
    case Wave::Saw:
      return Saw(_cycles, step);
    case Wave::Marimba:
      return Struck(kMarimba, hz);
    case Wave::Bell:
      return Struck(kBell, hz);
    case Wave::Metal:
      return Struck(kMetal, hz);
    case Wave::Noise:
      return _random.Real(-1, 1);
    case Wave::Crackle:
      return Pop(step);
  }
  return 0;
}

float Oscillator::Struck(const Partials& partials, float hz) const {
  constexpr float kInaudibleFall = 9;
  float sum = 0;
  for (const Partial& partial : partials) {
    const float fall = partial.damping * _seconds;
    if (fall > kInaudibleFall || hz * partial.ratio > kHighestHz) continue;
    sum += partial.gain * std::exp(-fall) * Sine(_cycles * partial.ratio);
  }
  return sum;
}

float Oscillator::Pop(float popsPerSample) {
  constexpr float kPopFade = 0.96f;
  _pop = _pop > 1e-4f ? _pop * kPopFade : 0;
  // Cubing favours weak pops: a draw of 0.5 gives a strength of about 0.26.
  if (_random.Value() < popsPerSample) _pop = 0.15f + 0.85f * std::pow(_random.Value(), 3.0f);
  return _pop * _random.Real(-1, 1);
}

ResonantFilter::ResonantFilter(const SoundFilter& settings) : _kind(settings.kind), _damping(1 / settings.resonance) {
  SetFrequency(settings.hz);
}

void ResonantFilter::SetFrequency(float hz) { _gain = std::tan(kPi * std::min(hz, kHighestHz) / kSampleRate); }

float ResonantFilter::Next(float input) {
  if (_kind == SoundFilter::None) return input;
  // Solves the feedback loop for this very sample, using what the last call left in `_band` and
  // `_low`. Those two may change only after all three outputs are known.
  const float high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
  const float band = _gain * high + _band;
  const float low = _gain * band + _low;
  _band = _gain * high + band;
  _low = _gain * band + low;
  // Scaled so that the gain at the centre is 1, whatever the resonance.
  if (_kind == SoundFilter::BandPass) return band * _damping;
  return _kind == SoundFilter::LowPass ? low : high;
}

}  // namespace zv
