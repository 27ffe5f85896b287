/*
 * Checks how long sounds play, using a one-second clip and the unscaled clock, and tests the
 * synthesizer's notes and loops on the samples alone. The playback tests start the source, disturb
 * it and then measure the time until nothing is playing.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Synthesizer.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() { source.SetClip(AudioClip::Make(Recipe().Add({.seconds = 1}))); }

  // Counts in whole frames, so the result can be off by about 0.017 seconds; the tolerance of 0.02
  // allows for that.
  float SecondsUntilSilent() {
    const double start = Time::UnscaledNow();
    StepUntil([] { return Audio::Playing().empty(); }, 5);
    return static_cast<float>(Time::UnscaledNow() - start);
  }

  AudioSource& source = Scene::Root().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchInRealTimeWithoutADevice) {
  Time::SetScale(0);
  source.Play();
  StepSeconds(0.5);
  source.SetPitch(2);
  // Half of the clip is left and runs at double speed, so 0.25 seconds remain although game time
  // stands still.
  EXPECT_NEAR(SecondsUntilSilent(), 0.25f, 0.02f);
}

TEST_F(AudioTest, PausesKeepThePlace) {
  source.Play();
  StepSeconds(0.3);
  source.Pause();
  StepSeconds(2);
  // Play after a pause goes on from 0.3 seconds. A restart would leave 1 second and not 0.7.
  source.Play();
  Audio::SetPaused(true);
  StepSeconds(2);
  Audio::SetPaused(false);
  EXPECT_NEAR(SecondsUntilSilent(), 0.7f, 0.02f);
}

TEST_F(AudioTest, ALoopPlaysUntilItsObjectGoes) {
  source.SetLooping(true);
  source.Play();
  StepSeconds(3.5);
  EXPECT_EQ(Audio::Playing(), std::vector{&source});
  source.Object().Destroy();
  // The source leaves the list on destruction itself, with no frame in between.
  EXPECT_TRUE(Audio::Playing().empty());
}

TEST(SynthesizerTest, ReadsNotes) {
  EXPECT_FLOAT_EQ(NoteHz("A4"), 440);
  EXPECT_NEAR(NoteHz("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteHz("Bb2"), 116.54f, 0.01f);
  EXPECT_NEAR(NoteHz("F#6"), 1479.98f, 0.01f);
  for (const char* wrong : {"", "A", "H4", "C#", "Cx4"}) EXPECT_THROW(NoteHz(wrong), std::invalid_argument) << wrong;
}

TEST(SynthesizerTest, ALoopedToneKeepsItsPitchAndLevelAcrossTheSeam) {
  for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    std::vector<float> samples = Synthesize(Recipe().Add({.wave = wave, .hz = 221, .vibrato = {5, 0.05f}}).Loop(0.5f));
    int rises = 0;
    // Counts upward zero crossings, with the last sample followed by the first, so a break at the
    // seam would show. 221 Hz for half a second is 110.5 cycles, which the loop turns into 111
    // whole ones.
    for (size_t i = 0; i < samples.size(); ++i) rises += samples[i] < 0 && samples[(i + 1) % samples.size()] >= 0;
    EXPECT_EQ(rises, 111);
    EXPECT_NEAR(Loudness(std::span(samples).first(kSampleRate / 20)), kCommonLoudness, 0.3f);
  }
}

}  // namespace
}  // namespace zv
