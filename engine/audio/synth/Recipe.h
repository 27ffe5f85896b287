#pragma once

#include <string_view>
#include <vector>

namespace zv {

enum class Wave {
  Sine,
  Triangle,
  Square,
  Saw,
  Marimba,  ///< A struck wooden bar.
  Bell,     ///< A small tuned bell.
  Metal,    ///< A struck blade, with no clear note.
  Noise,
  Crackle,  ///< Separate pops, `hz` of them a second on average.
};

/// A resonant filter whose frequency may slide over the length of its layer.
struct SoundFilter {
  enum Kind { None, LowPass, BandPass, HighPass };

  Kind kind = None;
  float hz = 1000;
  float toHz = 0;          ///< 0 stays at `hz`.
  float resonance = 0.7f;  ///< Higher is narrower.
};

/// A regular swing of pitch or of loudness.
struct Wobble {
  float hz = 0;
  float depth = 0;  ///< A share of the whole, from 0 to 1.
};

/// One voice of a sound. It rises for `attack`, falls away and is silent after `seconds`.
struct SoundLayer {
  Wave wave = Wave::Sine;
  float hz = 440;
  float toHz = 0;  ///< Where the pitch has slid to by the end; 0 stays at `hz`.
  float start = 0;
  float seconds = 0;  ///< In a loop, 0 is a steady layer that runs all the way round.
  float attack = 0.002f;
  float decay = 5;  ///< How steeply it falls: 0 holds its level, 5 is a pluck.
  float gain = 1;   ///< Relative to the other layers.
  SoundFilter filter;
  Wobble vibrato;
  Wobble tremolo;
};

/// The frequency of a note such as "A4", "F#5" or "Bb3". Throws std::invalid_argument for anything else.
float NoteHz(std::string_view note);

/// How to make a sound. Whatever its layers, it comes out as loud as every other sound and unclipped.
///
///     Recipe().Notes("C5 E5 G5", 0.08f, {.wave = Wave::Bell, .seconds = 0.4f}).Room(0.2f)
struct Recipe {
  Recipe& Add(SoundLayer layer);
  /// Adds `voice` once for each note, `step` seconds apart; 0 makes a chord.
  Recipe& Notes(std::string_view notes, float step, SoundLayer voice);
  /// Adds reverberation, from 0 to 1, to a sound that is not a loop.
  Recipe& Room(float amount);
  /// Makes a seamless loop of that length.
  Recipe& Loop(float seconds);
  /// Sets the sound apart from the common loudness, in decibels.
  Recipe& Level(float decibels);
  /// For a sound that is always played at that pitch: the layers then describe what is heard.
  Recipe& HeardAtPitch(float pitch);

  /// The length of what the layers describe.
  float Seconds() const;

  std::vector<SoundLayer> layers;
  float room = 0;
  float loopSeconds = 0;
  float level = 0;
  float heardAtPitch = 1;
};

}  // namespace zv
