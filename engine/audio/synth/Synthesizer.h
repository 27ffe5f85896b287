#pragma once

#include <span>
#include <vector>

#include "engine/audio/synth/Recipe.h"
#include "engine/audio/synth/Signal.h"

namespace zv {

/// The loudness that every sound is brought to, in decibels below full scale.
inline constexpr float kCommonLoudness = -15;
/// No sample goes beyond this; a sound that would is left quieter instead.
inline constexpr float kHighestPeak = 0.89f;

/// The recipe's sound, mono, at kSampleRate. It is the same every time, and any thread may ask for it.
std::vector<float> Synthesize(const Recipe& recipe);

/// The power of the loudest twentieth of a second, in decibels below full scale.
float Loudness(std::span<const float> samples);

}  // namespace zv
