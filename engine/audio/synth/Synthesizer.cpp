/*
 * Renders a Recipe into one block of samples. Each layer runs through its own Oscillator and
 * ResonantFilter, gets either an envelope or a loop seam, and is added into the mix at its start.
 * Reverberation follows, and Normalize comes last because layers and echoes both change the level.
 * No state outlives a call, and the random seeds are the layers' positions, so the same recipe
 * gives the same samples.
 */
#include "engine/audio/synth/Synthesizer.h"

namespace zv {

namespace {

using Samples = std::vector<float>;

constexpr float kSeamSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.02f;
constexpr size_t kSamplesPerControlStep = 16;

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
// Slides by equal ratios, as pitch is heard: halfway from 440 to 880 is 622, not 660.
float Slide(float from, float to, float progress) { return to > 0 ? from * std::pow(to / from, progress) : from; }
float Swing(const Wobble& wobble, float seconds) { return wobble.depth * std::sin(2 * kPi * wobble.hz * seconds); }

/// The layer's filtered wave, without its envelope.
Samples RenderWave(const SoundLayer& layer, size_t count, uint64_t seed) {
  Oscillator oscillator(layer.wave, seed);
  ResonantFilter filter(layer.filter);
  Samples samples(count);
  float hz = layer.hz;
  for (size_t i = 0; i < count; ++i) {
    const float seconds = static_cast<float>(i) / kSampleRate;
    // Powers and tangents are costly, so pitch and filter move only every 16 samples, about 0.36
    // ms. Tremolo is worked out for each sample.
    if (i % kSamplesPerControlStep == 0) {
      const float progress = static_cast<float>(i) / static_cast<float>(count);
      hz = Slide(layer.hz, layer.toHz, progress) * (1 + Swing(layer.vibrato, seconds));
      if (layer.filter.toHz > 0) filter.SetFrequency(Slide(layer.filter.hz, layer.filter.toHz, progress));
    }
    samples[i] = filter.Next(oscillator.Next(hz)) * layer.gain * (1 + Swing(layer.tremolo, seconds));
  }
  return samples;
}

Samples RenderTimed(const SoundLayer& layer, uint64_t seed) {
  Samples samples = RenderWave(layer, SampleCount(layer.seconds), seed);
  // A short layer gives only a quarter of its length to the release: 0.04 seconds fades over 0.01.
  // Without this fade, a layer with decay 0 would end in a click.
  const float release = std::min(kReleaseSeconds, layer.seconds / 4);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float seconds = static_cast<float>(i) / kSampleRate;
    const float rise = InverseLerp(0, std::max(layer.attack, 0.0005f), seconds);
    const float fall = std::exp(-layer.decay * InverseLerp(layer.attack, layer.seconds, seconds));
    samples[i] *= rise * fall * Clamp01((layer.seconds - seconds) / release);
  }
  return samples;
}

/// Renders a little more than one round and blends the surplus into the beginning.
Samples RenderSteady(SoundLayer layer, float loopSeconds, uint64_t seed) {
  // Whole cycles per round bring the phase back to where it began: 441.3 Hz over 2 seconds is
  // 882.6 cycles, so it becomes 883 cycles, or 441.5 Hz.
  for (float* hz : {&layer.hz, &layer.vibrato.hz, &layer.tremolo.hz}) *hz = std::round(*hz * loopSeconds) / loopSeconds;
  const size_t count = SampleCount(loopSeconds);
  const size_t seam = std::min(SampleCount(kSeamSeconds), count);
  Samples samples = RenderWave(layer, count + seam, seed);
  // A tone meets itself in phase, whereas two stretches of noise add up by their power.
  const float curve = layer.wave == Wave::Noise || layer.wave == Wave::Crackle ? 0.5f : 1;
  for (size_t i = 0; i < seam; ++i) {
    const float blend = static_cast<float>(i) / static_cast<float>(seam);
    // At i = 0 this is purely the sample that follows the end of the round, so the loop point is
    // continuous. Halfway, a tone takes 0.5 of each stretch and noise 0.71, whose squares add up
    // to 1.
    samples[i] = samples[i] * std::pow(blend, curve) + samples[count + i] * std::pow(1 - blend, curve);
  }
  samples.resize(count);
  return samples;
}

/// Four dull echoes whose periods share no rhythm.
void AddRoom(Samples& samples, float amount) {
  // Each echo line is fed from this copy; reading `samples` would feed it the echoes of the lines
  // before.
  const Samples dry = samples;
  for (const size_t period : {1237, 1571, 1867, 2203}) {
    Samples line(period);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& slot = line[i % period];
      // The slot still holds what was written one period ago, so it must be read before it is
      // overwritten. The feedback of 0.62 is below 1, which lets the echoes die away.
      dulled += (slot - dulled) * 0.5f;
      slot = dry[i] + dulled * 0.62f;
      samples[i] += dulled * amount * 0.4f;
    }
  }
  const size_t fade = std::min(SampleCount(0.1f), samples.size());
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalize(Samples& samples, float decibels) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak == 0) return;
  // From -21 to -15 decibels takes a gain of 2, but a peak of 0.6 allows only 0.89 / 0.6 = 1.48,
  // and the smaller wins.
  const float gain = std::min(std::pow(10.0f, (decibels - Loudness(samples)) / 20), kHighestPeak / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

std::vector<float> Synthesize(const Recipe& recipe) {
  Samples mix(SampleCount(recipe.Seconds()));
  if (mix.empty()) return mix;
  const bool isLoop = recipe.loopSeconds > 0;
  uint64_t seed = 0;
  for (const SoundLayer& layer : recipe.layers) {
    ++seed;
    const Samples samples =
        isLoop && layer.seconds == 0 ? RenderSteady(layer, recipe.loopSeconds, seed) : RenderTimed(layer, seed);
    const size_t start = SampleCount(layer.start);
    // In a loop, a tail that runs past the end comes round to the beginning. The early return
    // above keeps the divisor from being 0.
    for (size_t i = 0; i < samples.size(); ++i) mix[(start + i) % mix.size()] += samples[i];
  }
  // A loop gets no room, since the fade at its end would break the seam.
  if (recipe.room > 0 && !isLoop) AddRoom(mix, recipe.room);
  Normalize(mix, kCommonLoudness + recipe.level);
  return mix;
}

float Loudness(std::span<const float> samples) {
  constexpr size_t kWindow = kSampleRate / 20;
  double energy = 0;
  // Keeps the logarithm finite for silence or an empty span.
  double highest = 1e-12;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= kWindow) energy -= samples[i - kWindow] * samples[i - kWindow];
    highest = std::max(highest, energy);
  }
  // Divides by the whole window even when the sound is shorter, so a burst of 10 ms reads 7
  // decibels lower than the same level held for 50.
  return static_cast<float>(10 * std::log10(highest / kWindow));
}

}  // namespace zv
