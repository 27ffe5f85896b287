#include "game/framework/feedback/sounds/SoundBook.h"

namespace zv {

namespace {

using enum SoundTypes;
using enum Wave;
using enum SoundFilter::Kind;

void WriteFindCenter(SoundBook& book) {
  // A bubble bursts and leaves a note, which the combo raises.
  book[FindCenter_Pop]
      .Add({.hz = 260, .toHz = 1100, .seconds = 0.06f, .decay = 2})
      .Add({.wave = Marimba, .hz = NoteHz("C5"), .start = 0.025f, .seconds = 0.25f, .gain = 0.7f})
      .Room(0.15f);
}

void WritePopTileReflex(SoundBook& book) {
  const std::pair<SoundTypes, const char*> keys[] = {
      {PopTile_Do, "C5"},  {PopTile_Re, "D5"}, {PopTile_Mi, "E5"}, {PopTile_Fa, "F5"},
      {PopTile_Sol, "G5"}, {PopTile_la, "A5"}, {PopTile_Si, "B5"}, {PopTileReflex_Do_Octave, "C6"},
  };
  for (const auto& [sound, note] : keys) {
    book[sound]
        .Notes(note, 0, {.wave = Marimba, .seconds = 0.55f})
        .Add({.wave = Noise, .seconds = 0.015f, .gain = 0.3f, .filter = {LowPass, 2500}})
        .Room(0.2f);
  }
}

void WriteTapOnTime(SoundBook& book) {
  // A stopwatch's button: down, and back up.
  book[TapOnTime_Tap]
      .Add({.wave = Metal, .hz = 1500, .seconds = 0.04f, .attack = 0.0005f, .gain = 0.5f})
      .Add({.wave = Triangle, .hz = 520, .toHz = 300, .seconds = 0.07f})
      .Add({.wave = Metal, .hz = 2100, .start = 0.07f, .seconds = 0.04f, .attack = 0.0005f, .gain = 0.35f})
      .Level(-4);
}

void WriteGreenLightReflex(SoundBook& book) {
  // A start light's short electronic beep, a fifth below the go.
  book[GreenLight_Beep]
      .Add({.wave = Square,
            .hz = NoteHz("C5"),
            .seconds = 0.22f,
            .attack = 0.004f,
            .decay = 0.6f,
            .filter = {LowPass, 2600}})
      .Add({.hz = NoteHz("C6"), .seconds = 0.22f, .decay = 0.6f, .gain = 0.25f})
      .Level(-2);

  // The go: a two-note air horn over a rush of air.
  book[GreenLight_Horn]
      .Notes("G4 C5", 0,
             {.wave = Saw,
              .seconds = 0.65f,
              .attack = 0.02f,
              .decay = 0.8f,
              .filter = {LowPass, 2200, 1400, 1.2f},
              .vibrato = {6, 0.004f}})
      .Add({.wave = Noise, .seconds = 0.5f, .attack = 0.02f, .decay = 3, .gain = 0.15f, .filter = {BandPass, 1800}})
      .Room(0.2f);
}

void WriteTapTap(SoundBook& book) {
  // A firm plastic click of the arcade button, short enough for ten a second.
  book[TapTapTap_Tap]
      .Add({.wave = Triangle, .hz = 900, .toHz = 420, .seconds = 0.05f, .decay = 4})
      .Add({.wave = Noise, .seconds = 0.02f, .gain = 0.4f, .filter = {BandPass, 3200, 0, 1.5f}})
      .Level(-3);
}

void WriteColorBlind(SoundBook& book) {
  // A bright two-note chime over a soft brush of paint; the combo lifts it at every right answer.
  book[ColorBlind_Correct]
      .Notes("E5 B5", 0.05f, {.wave = Bell, .seconds = 0.45f, .gain = 0.8f})
      .Add({.wave = Noise, .seconds = 0.08f, .attack = 0.01f, .gain = 0.18f, .filter = {BandPass, 4200, 2600, 1.2f}})
      .Room(0.25f)
      .Level(-2);
}

void WriteShapeMemory(SoundBook& book) {
  // A soft wooden knock of a key, with the tap of a fingertip on it.
  book[MemoryChallenge_Click]
      .Add({.wave = Marimba, .hz = NoteHz("A4"), .seconds = 0.18f, .gain = 0.8f})
      .Add({.wave = Noise, .seconds = 0.015f, .gain = 0.35f, .filter = {BandPass, 2400, 0, 1.4f}})
      .Room(0.12f)
      .Level(-3);
}

void WritePancakeFlip(SoundBook& book) {
  // The swing, with a faint ring of the pan.
  book[FlipPancake_Flip]
      .Add({.wave = Noise, .seconds = 0.26f, .attack = 0.08f, .decay = 4, .filter = {BandPass, 400, 2600, 2}})
      .Add({.hz = 220, .toHz = 620, .seconds = 0.18f, .attack = 0.04f, .decay = 3, .gain = 0.1f})
      .Add({.wave = Metal, .hz = 610, .seconds = 0.2f, .gain = 0.04f})
      .Level(-3);

  // Steam, fine frying, and the odd spit of fat.
  book[FlipPancake_Sizzle]
      .Add({.wave = Noise, .gain = 0.22f, .filter = {BandPass, 7000, 0, 0.9f}, .tremolo = {3, 0.15f}})
      .Add({.wave = Crackle, .hz = 500, .gain = 0.6f, .filter = {BandPass, 5500}})
      .Add({.wave = Crackle, .hz = 28, .gain = 1.6f, .filter = {BandPass, 2600, 0, 1.5f}})
      .Loop(2.5f)
      .HeardAtPitch(5)
      .Level(-13);
}

void WriteBalanceIt(SoundBook& book) {
  // Hard rubber rumbling over wood: a low roll that swells and ebbs, and the grain's soft ticks.
  book[BalanceIt_BallRolling]
      .Add({.wave = Noise, .gain = 0.9f, .filter = {LowPass, 260, 0, 1.3f}, .tremolo = {5, 0.35f}})
      .Add({.wave = Noise, .gain = 0.25f, .filter = {BandPass, 900, 0, 1.1f}, .tremolo = {2, 0.4f}})
      .Add({.wave = Crackle, .hz = 18, .gain = 0.5f, .filter = {BandPass, 1800}})
      .Loop(2)
      .Level(-8);
}

void WriteSpikeBounce(SoundBook& book) {
  book[SpikeBounce_Bounce]
      .Add({.hz = 330, .toHz = 150, .seconds = 0.08f})
      .Notes("E5 A5", 0.05f, {.wave = Marimba, .seconds = 0.2f, .gain = 0.7f})
      .Level(-1);

  // A crunch and three sinking notes; other games and the daily challenges fail with it too.
  book[SpikeBounce_Fail]
      .Add({.wave = Noise, .seconds = 0.18f, .gain = 1.4f, .filter = {LowPass, 4000, 300}})
      .Add({.hz = 200, .toHz = 60, .seconds = 0.2f})
      .Notes("E4 Eb4", 0.13f,
             {.wave = Square, .start = 0.04f, .seconds = 0.14f, .decay = 1, .gain = 0.45f, .filter = {LowPass, 1600}})
      .Add({.wave = Square,
            .hz = NoteHz("D4"),
            .toHz = NoteHz("B3"),
            .start = 0.3f,
            .seconds = 0.4f,
            .decay = 2.5f,
            .gain = 0.45f,
            .filter = {LowPass, 1600, 500},
            .vibrato = {9, 0.02f}})
      .Room(0.15f);
}

/// A jelly's upward whoop.
Recipe Whoop(float hz, float wobbleHz) {
  return Recipe()
      .Add({.wave = Triangle,
            .hz = hz,
            .toHz = hz * 3,
            .seconds = 0.24f,
            .attack = 0.015f,
            .decay = 2.5f,
            .vibrato = {wobbleHz, 0.06f}})
      .Level(-1);
}

void WriteAimJump(SoundBook& book) {
  book[AimJump_Jump] = Whoop(260, 22);
  book[AimJump_Jump2] = Whoop(330, 31);

  // A spring's twang.
  book[AimJump_Tramboline].Add({.wave = Saw,
                                .hz = 110,
                                .toHz = 190,
                                .seconds = 0.5f,
                                .decay = 4,
                                .filter = {LowPass, 500, 1800, 4},
                                .vibrato = {17, 0.16f}});

  // A rubbery bump, and the long whistle down.
  book[AimJump_Boink]
      .Add({.wave = Square, .hz = 420, .toHz = 130, .seconds = 0.16f, .decay = 3, .filter = {LowPass, 1800, 400, 3}})
      .Add({.hz = 900,
            .toHz = 200,
            .start = 0.08f,
            .seconds = 0.55f,
            .attack = 0.03f,
            .decay = 2,
            .gain = 0.7f,
            .vibrato = {12, 0.04f}});
}

void WriteRocketTwist(SoundBook& book) {
  // A short burn: a hiss that opens up and a rising tone under it.
  book[RocketTwist_Movement]
      .Add({.wave = Noise,
            .seconds = 0.28f,
            .attack = 0.02f,
            .decay = 3,
            .gain = 0.9f,
            .filter = {BandPass, 700, 2600, 2}})
      .Add({.wave = Triangle, .hz = 180, .toHz = 420, .seconds = 0.22f, .decay = 2.5f, .gain = 0.6f})
      .Level(-2);

  // A blast: a crack, a rumble that dies away, and a falling whistle.
  book[RocketTwist_Fail]
      .Add({.wave = Noise, .seconds = 0.09f, .attack = 0.001f, .gain = 1.3f, .filter = {HighPass, 1500}})
      .Add({.wave = Noise,
            .seconds = 0.8f,
            .attack = 0.005f,
            .decay = 3.5f,
            .gain = 1.4f,
            .filter = {LowPass, 1200, 150}})
      .Add({.hz = 90, .toHz = 40, .seconds = 0.5f, .decay = 3, .gain = 0.9f})
      .Add({.wave = Square,
            .hz = 900,
            .toHz = 220,
            .start = 0.12f,
            .seconds = 0.5f,
            .decay = 2,
            .gain = 0.25f,
            .filter = {LowPass, 2000}})
      .Room(0.2f);
}

void WriteImpossibleRun(SoundBook& book) {
  // A springy hop: a quick rising blip over the scuff of a shoe.
  book[ImpossibleRun_Jump]
      .Add({.wave = Noise, .seconds = 0.05f, .gain = 0.5f, .filter = {BandPass, 1800, 0, 1.5f}})
      .Add({.wave = Square,
            .hz = 300,
            .toHz = 720,
            .seconds = 0.14f,
            .decay = 3,
            .gain = 0.5f,
            .filter = {LowPass, 2500}})
      .Level(-3);

  // A thud, a rattle of the hurdle, and a sad slide down.
  book[ImpossibleRun_Gameover]
      .Add({.hz = 140, .toHz = 50, .seconds = 0.25f, .decay = 3, .gain = 1.2f})
      .Add({.wave = Metal, .hz = 900, .start = 0.03f, .seconds = 0.3f, .gain = 0.4f})
      .Notes("G4 E4 C4", 0.16f, {.wave = Triangle, .start = 0.2f, .seconds = 0.22f, .decay = 1.5f, .gain = 0.55f})
      .Room(0.15f);
}

void WriteSpinningFirework(SoundBook& book) {
  // A fuse that catches and a whistle that climbs as the rocket goes.
  book[SpinningFirework_RocketSound]
      .Add({.wave = Crackle, .hz = 90, .seconds = 0.25f, .decay = 2, .gain = 0.6f})
      .Add({.wave = Noise,
            .seconds = 0.35f,
            .attack = 0.02f,
            .decay = 2.5f,
            .gain = 0.6f,
            .filter = {BandPass, 1200, 4200, 3}})
      .Add({.hz = 900,
            .toHz = 2100,
            .start = 0.03f,
            .seconds = 0.4f,
            .attack = 0.03f,
            .decay = 2,
            .gain = 0.35f,
            .vibrato = {14, 0.01f}})
      .Level(-3);
}

void WriteSlice(SoundBook& book) {
  // The blade's swish, the cut, and a thin ring.
  book[Slice_Slice]
      .Add({.wave = Noise, .seconds = 0.17f, .attack = 0.035f, .decay = 4, .filter = {BandPass, 7500, 1500, 1.6f}})
      .Add({.wave = Triangle, .hz = 480, .toHz = 170, .start = 0.035f, .seconds = 0.06f, .gain = 0.35f})
      .Add({.wave = Metal, .hz = 3100, .start = 0.03f, .seconds = 0.3f, .gain = 0.06f})
      .Level(-3);
}

void WriteTargetHitter(SoundBook& book) {
  // A dart thuds into the board, which rings a little.
  book[TargetHitter_Hit]
      .Add({.wave = Noise, .seconds = 0.03f, .gain = 0.8f, .filter = {BandPass, 2400, 900, 1.2f}})
      .Add({.wave = Marimba, .hz = NoteHz("G3"), .seconds = 0.22f, .gain = 0.9f})
      .Add({.wave = Bell, .hz = NoteHz("D6"), .start = 0.02f, .seconds = 0.3f, .gain = 0.25f})
      .Room(0.12f);
}

/// A fuse snuffed out, and a chime that says the bomb is safe.
Recipe Defuse(std::string_view chime) {
  return Recipe()
      .Add({.wave = Noise,
            .seconds = 0.12f,
            .attack = 0.005f,
            .decay = 3,
            .gain = 0.6f,
            .filter = {HighPass, 5000, 2500}})
      .Notes(chime, 0.06f, {.wave = Bell, .start = 0.03f, .seconds = 0.35f, .gain = 0.7f})
      .Room(0.15f);
}

void WriteAirCatch(SoundBook& book) {
  book[AirCatch_Score] = Defuse("E6 B6");
  book[AirCatch_Score2] = Defuse("G6 D7");

  // The blast: a crack, a deep thump and the rumble that rolls over the roofs.
  book[AirCatch_Ending]
      .Add({.wave = Noise, .seconds = 0.08f, .gain = 1.2f, .filter = {LowPass, 6000, 1500}})
      .Add({.hz = 120, .toHz = 35, .seconds = 0.6f, .attack = 0.004f, .decay = 2.5f, .gain = 1.4f})
      .Add({.wave = Noise, .start = 0.02f, .seconds = 1.2f, .attack = 0.02f, .decay = 2, .filter = {LowPass, 900, 150}})
      .Add({.wave = Crackle,
            .hz = 40,
            .start = 0.05f,
            .seconds = 0.8f,
            .decay = 3,
            .gain = 0.8f,
            .filter = {BandPass, 1800}})
      .Room(0.3f);
}

void WriteRotateCollect(SoundBook& book) {
  // The wheel's quick swish on its axle, with a click as it catches.
  book[RotateCollect_Rotate]
      .Add({.wave = Noise,
            .seconds = 0.14f,
            .attack = 0.03f,
            .decay = 3,
            .gain = 0.5f,
            .filter = {BandPass, 1200, 3800, 1.5f}})
      .Add({.wave = Triangle, .hz = 1400, .toHz = 900, .start = 0.1f, .seconds = 0.03f, .gain = 0.4f})
      .Level(-4);

  // A bright two-note pluck as the orb drops into its colour.
  book[RotateCollect_Collect]
      .Notes("C6 G6", 0.05f, {.wave = Marimba, .seconds = 0.3f})
      .Add({.wave = Bell, .hz = NoteHz("C7"), .start = 0.05f, .seconds = 0.3f, .gain = 0.3f})
      .Room(0.15f);
}

void WriteCatchTheFly(SoundBook& book) {
  // The buzz: a rasping tone whose wingbeat wavers, looped without a seam.
  book[CathcTheFly_FlySound]
      .Add({.wave = Saw, .hz = 230, .gain = 0.7f, .filter = {LowPass, 2400}, .tremolo = {31, 0.3f}})
      .Add({.wave = Saw, .hz = 236, .gain = 0.5f, .filter = {LowPass, 2400}, .vibrato = {7, 0.02f}})
      .Loop(2)
      .Level(-8);

  // The squash: a wet slap that sinks.
  book[CathTheFly_Squeeze]
      .Add({.wave = Noise,
            .seconds = 0.16f,
            .attack = 0.002f,
            .decay = 3,
            .gain = 1.2f,
            .filter = {LowPass, 3000, 400, 2}})
      .Add({.hz = 320, .toHz = 90, .seconds = 0.18f, .decay = 3, .gain = 0.8f})
      .Add({.wave = Crackle,
            .hz = 120,
            .start = 0.02f,
            .seconds = 0.2f,
            .decay = 4,
            .gain = 0.5f,
            .filter = {BandPass, 2400}})
      .Room(0.1f);
}

void WriteAnswerGames(SoundBook& book) {
  // A right answer: a rising major arpeggio with a bell on top. A wrong one: a falling tritone, dull and short.
  book[QuickMath_Correct]
      .Notes("E5 G5 C6", 0.07f, {.wave = Marimba, .seconds = 0.3f})
      .Add({.wave = Bell, .hz = NoteHz("C7"), .start = 0.14f, .seconds = 0.4f, .gain = 0.2f})
      .Room(0.2f);
  book[QuickMath_Wrong]
      .Notes("Bb4 E4", 0.14f, {.wave = Triangle, .seconds = 0.24f, .decay = 2})
      .Add({.wave = Noise, .seconds = 0.05f, .gain = 0.25f, .filter = {LowPass, 900}})
      .Level(-2);
}

void WriteSpinBouncer(SoundBook& book) {
  // A rubber ball on a hard tile: a thump under a bright, short note, which a random pitch varies.
  book[SpinBounce_Bounce]
      .Add({.hz = 180, .toHz = 90, .seconds = 0.09f, .decay = 2})
      .Add({.wave = Marimba, .hz = NoteHz("G5"), .seconds = 0.18f, .gain = 0.55f})
      .Add({.wave = Noise, .seconds = 0.02f, .gain = 0.25f, .filter = {LowPass, 3000}})
      .Level(-2);
  // A turntable's whirr as the ring starts to turn: a rising, filtered rush over a soft hum.
  book[SpinBounce_Spin]
      .Add({.wave = Noise, .seconds = 0.5f, .attack = 0.05f, .decay = 1.2f, .filter = {BandPass, 700, 1600, 2}})
      .Add({.wave = Triangle, .hz = 110, .toHz = 165, .seconds = 0.5f, .attack = 0.05f, .decay = 1.2f, .gain = 0.35f})
      .Level(-8);
}

void WriteStackerArcade(SoundBook& book) {
  // An arcade cabinet's chirp over a soft knock: the drop at its own pitch, each row that holds a little higher.
  book[StackerArcade_Stack]
      .Add({.wave = Square,
            .hz = NoteHz("E5"),
            .toHz = NoteHz("B5"),
            .seconds = 0.09f,
            .attack = 0.002f,
            .decay = 2,
            .gain = 0.5f,
            .filter = {LowPass, 3200}})
      .Add({.wave = Triangle, .hz = 190, .toHz = 80, .seconds = 0.08f, .decay = 3})
      .Room(0.1f)
      .Level(-3);
}

void WriteStackMove(SoundBook& book) {
  // A wooden block set down on another: a short hollow knock under a bright marimba note, which the combo lifts.
  book[StackMove_Stack]
      .Add({.wave = Marimba, .hz = NoteHz("C5"), .seconds = 0.16f, .decay = 3, .gain = 0.6f})
      .Add({.hz = 240, .toHz = 110, .seconds = 0.07f, .decay = 3, .gain = 0.7f})
      .Add({.wave = Noise, .seconds = 0.02f, .gain = 0.2f, .filter = {BandPass, 1800}})
      .Room(0.12f)
      .Level(-3);
}

void WriteLaserSlice(SoundBook& book) {
  // A laser's zap: a bright sweep down, a hiss of molten metal and a short hum.
  book[LaserSlice_Laser]
      .Add(
          {.wave = Saw, .hz = 2400, .toHz = 320, .seconds = 0.16f, .decay = 3, .gain = 0.5f, .filter = {LowPass, 5000}})
      .Add({.wave = Noise, .start = 0.02f, .seconds = 0.22f, .decay = 4, .gain = 0.3f, .filter = {BandPass, 6000}})
      .Add({.wave = Square, .hz = 110, .seconds = 0.2f, .decay = 3, .gain = 0.15f, .filter = {LowPass, 900}})
      .Level(-4);
}

void WriteDodge(SoundBook& book) {
  // A frame's dot: a short, soft tick, which a whole frame repeats quickly without tiring.
  book[Dodge_Dot].Add({.wave = Marimba, .hz = NoteHz("A5"), .seconds = 0.07f, .decay = 3, .gain = 0.6f}).Level(-6);

  // The area turns deadly: a low buzz that swells under a falling hiss.
  book[Dodge_Hazard]
      .Add(
          {.wave = Square, .hz = NoteHz("A2"), .seconds = 0.35f, .decay = 1.5f, .gain = 0.4f, .filter = {LowPass, 900}})
      .Add({.wave = Noise, .seconds = 0.3f, .gain = 0.7f, .filter = {BandPass, 2400, 600}})
      .Level(-3);

  // A mine bursts: a pop and a short crackle.
  book[Dodge_Pop]
      .Add({.hz = 520, .toHz = 90, .seconds = 0.12f})
      .Add({.wave = Noise, .start = 0.02f, .seconds = 0.2f, .gain = 0.8f, .filter = {LowPass, 3000, 400}})
      .Level(-2);

  // The shield rises: a bright arpeggio.
  book[Dodge_Shield].Notes("C5 E5 G5 C6", 0.06f, {.wave = Marimba, .seconds = 0.3f, .gain = 0.7f}).Room(0.25f);
}

}  // namespace

void WriteImpossibleCurling(SoundBook& book) {
  // The push off the hack, the knock of granite set down on the ice, and its long hollow rumble as it glides away.
  book[ImpossibleCurling_Throw]
      .Add({.wave = Noise,
            .seconds = 0.2f,
            .attack = 0.03f,
            .decay = 5,
            .gain = 0.5f,
            .filter = {BandPass, 1800, 600, 1.2f}})
      .Add({.hz = 150, .toHz = 80, .seconds = 0.18f, .decay = 4, .gain = 0.8f})
      .Add({.wave = Noise,
            .start = 0.05f,
            .seconds = 3.2f,
            .attack = 0.25f,
            .decay = 1.1f,
            .gain = 0.9f,
            .filter = {LowPass, 320, 140, 1.4f},
            .tremolo = {7, 0.3f}})
      .Add({.wave = Crackle,
            .hz = 22,
            .start = 0.1f,
            .seconds = 2.6f,
            .decay = 1.3f,
            .gain = 0.35f,
            .filter = {BandPass, 2400}})
      .Room(0.2f)
      .Level(-4);
}

void WriteMiniGameSounds(SoundBook& book) {
  WriteFindCenter(book);
  WritePopTileReflex(book);
  WriteTapOnTime(book);
  WriteGreenLightReflex(book);
  WriteTapTap(book);
  WriteColorBlind(book);
  WriteShapeMemory(book);
  WritePancakeFlip(book);
  WriteBalanceIt(book);
  WriteSpikeBounce(book);
  WriteSpinBouncer(book);
  WriteAimJump(book);
  WriteRocketTwist(book);
  WriteImpossibleRun(book);
  WriteSpinningFirework(book);
  WriteSlice(book);
  WriteTargetHitter(book);
  WriteAirCatch(book);
  WriteRotateCollect(book);
  WriteCatchTheFly(book);
  WriteAnswerGames(book);
  WriteStackerArcade(book);
  WriteLaserSlice(book);
  WriteDodge(book);
  WriteStackMove(book);
  WriteImpossibleCurling(book);
}

}  // namespace zv
