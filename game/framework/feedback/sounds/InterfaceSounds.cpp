#include "game/framework/feedback/sounds/SoundBook.h"

namespace zv {

namespace {

using enum SoundTypes;
using enum Wave;
using enum SoundFilter::Kind;

/// Two blades meet: the hit, their beating ring, and the scrape as they part.
Recipe Clash(float hz, float scrapeToHz) {
  return Recipe()
      .Add({.wave = Noise, .seconds = 0.05f, .attack = 0.0005f, .gain = 1.5f, .filter = {HighPass, 1800}})
      .Add({.wave = Triangle, .hz = 420, .toHz = 200, .seconds = 0.07f, .gain = 0.7f})
      .Add({.wave = Metal, .hz = hz, .seconds = 0.7f, .gain = 0.5f})
      .Add({.wave = Metal, .hz = hz * 1.19f, .seconds = 0.5f, .gain = 0.35f, .tremolo = {13, 0.4f}})
      .Add({.wave = Noise, .seconds = 0.35f, .attack = 0.05f, .decay = 3, .filter = {BandPass, 4500, scrapeToHz, 5}})
      .Room(0.3f)
      .Level(-2);
}

/// A wheel of fortune: ticks that race, slow down and come to rest on a chime.
Recipe SpinningReel() {
  constexpr float kTickingSeconds = 1.95f;
  const float ticks[] = {NoteHz("C6"), NoteHz("E6"), NoteHz("G6"), NoteHz("E6")};
  Recipe reel;
  float time = 0;
  for (int i = 0; time < kTickingSeconds; ++i) {
    reel.Add({.wave = Marimba, .hz = ticks[i % 4], .start = time, .seconds = 0.08f});
    time += 0.05f + 0.035f * time * time;
  }
  return reel.Notes("C6 G6 C7", 0.03f, {.wave = Bell, .start = time, .seconds = 0.5f, .gain = 0.4f}).Level(-3);
}

}  // namespace

void WriteInterfaceSounds(SoundBook& book) {
  // A soft wooden key.
  book[ButtonPress]
      .Add({.wave = Marimba, .hz = NoteHz("G5"), .seconds = 0.09f, .decay = 6})
      .Add({.hz = 380, .toHz = 190, .seconds = 0.05f, .gain = 0.6f})
      .Add({.wave = Noise, .seconds = 0.012f, .gain = 0.4f, .filter = {BandPass, 3200}})
      .Level(-4);

  book[Score].Notes("G5 C6", 0.09f, {.wave = Bell, .seconds = 0.5f}).Room(0.25f).Level(-1);

  // A rising run on a breath of air.
  book[GameStartedSound]
      .Notes("C5 E5 G5 C6", 0.055f, {.wave = Marimba, .seconds = 0.35f})
      .Add({.wave = Noise, .seconds = 0.35f, .attack = 0.17f, .gain = 0.5f, .filter = {BandPass, 700, 5000, 1.5f}})
      .Room(0.25f);

  // A fanfare: the run up, a held chord, and glitter on top.
  const SoundFilter brass{LowPass, 3200, 1400};
  book[Leaderboard]
      .Notes("G4 C5 E5", 0.1f, {.wave = Saw, .seconds = 0.13f, .attack = 0.01f, .decay = 1, .filter = brass})
      .Notes("C4 C5 E5 G5", 0,
             {.wave = Saw,
              .start = 0.3f,
              .seconds = 0.9f,
              .attack = 0.02f,
              .decay = 3,
              .gain = 0.55f,
              .filter = brass,
              .vibrato = {6, 0.004f}})
      .Notes("C6 E6 G6 C7 G6 C7", 0.07f, {.wave = Bell, .start = 0.3f, .seconds = 0.6f, .gain = 0.3f})
      .Room(0.35f)
      .Level(1);

  // The hiss of the stick, the grain of the board, and the board's own hollow note.
  book[Draw_ChalkSound]
      .Add({.wave = Noise, .filter = {BandPass, 3400, 0, 1.3f}, .tremolo = {7, 0.18f}})
      .Add({.wave = Crackle, .hz = 900, .gain = 1.3f, .filter = {BandPass, 2200, 0, 1}, .tremolo = {11, 0.3f}})
      .Add({.wave = Noise, .gain = 0.8f, .filter = {BandPass, 650, 0, 2.5f}, .tremolo = {4.5f, 0.25f}})
      .Loop(2)
      .Level(-10);

  // The match panel's blip. Its two verdicts are the answer games' own (MiniGameSounds.cpp), at lower pitches.
  book[ChimpTest_Button].Notes("G4", 0, {.wave = Wave::Marimba, .seconds = 0.2f}).Level(-3);
  book[Sword] = Clash(1870, 8000);
  book[Sword2] = Clash(1480, 2600);
  book[OpponentSearchSound] = SpinningReel();
}

}  // namespace zv
