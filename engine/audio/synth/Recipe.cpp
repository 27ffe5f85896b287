/*
 * Builds a Recipe through chained setters that return the recipe itself, turns note names into
 * frequencies and works out how long the sound lasts.
 */
#include "engine/audio/synth/Recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zv {

namespace {
constexpr float kRoomTail = 0.3f;
}

float NoteHz(std::string_view note) {
  // A letter's position is its distance from C in semitones: "A4" gives 9 + 12 * 4 = 57, which is
  // 440 Hz, and "Bb3" gives 11 + 36 - 1 = 46, about 233 Hz.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const bool isAltered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
  if ((note.size() != 2 && !isAltered) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') {
    throw std::invalid_argument("Not a note: " + std::string(note));
  }
  int semitone = static_cast<int>(kSemitones.find(note[0])) + 12 * (note.back() - '0');
  if (isAltered) semitone += note[1] == '#' ? 1 : -1;
  constexpr int kA4 = 57;
  return 440 * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

Recipe& Recipe::Add(SoundLayer layer) {
  layers.push_back(layer);
  return *this;
}

Recipe& Recipe::Notes(std::string_view notes, float step, SoundLayer voice) {
  while (!notes.empty()) {
    const std::string_view note = notes.substr(0, notes.find(' '));
    voice.hz = NoteHz(note);
    Add(voice);
    voice.start += step;
    // The last note has no space after it, so the cut is capped at what is left. A double space
    // yields an empty note, which NoteHz rejects.
    notes.remove_prefix(std::min(note.size() + 1, notes.size()));
  }
  return *this;
}

Recipe& Recipe::Room(float amount) {
  room = amount;
  return *this;
}

Recipe& Recipe::Loop(float seconds) {
  loopSeconds = seconds;
  return *this;
}

Recipe& Recipe::Level(float decibels) {
  level = decibels;
  return *this;
}

Recipe& Recipe::HeardAtPitch(float pitch) {
  heardAtPitch = pitch;
  return *this;
}

float Recipe::Seconds() const {
  if (loopSeconds > 0) return loopSeconds;
  float end = 0;
  // The latest end counts, which need not be the last layer's.
  for (const SoundLayer& layer : layers) end = std::max(end, layer.start + layer.seconds);
  return room > 0 ? end + kRoomTail : end;
}

}  // namespace zv
