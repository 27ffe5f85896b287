/*
 * Renders each recipe of the sound book to samples and measures them directly, so nothing has to
 * be played. One test checks peak, loudness, mean offset and the ends or loop seam of every sound;
 * the other compares the strength of single frequencies to see that the tile notes are in tune.
 */
#include <gtest/gtest.h>

#include <complex>
#include <numeric>

#include "engine/audio/synth/Synthesizer.h"
#include "game/framework/feedback/sounds/SoundBook.h"

namespace zv {
namespace {

/// How much of one frequency there is in a sound.
double Strength(const std::vector<float>& samples, double hz) {
  // The matching frequency adds up in one direction while others turn and cancel. The sum grows
  // with the sample count, so compare only strengths taken from the same samples.
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i)
    sum += std::polar(1.0, 2 * kPi * hz * i / kSampleRate) * double{samples[i]};
  return std::abs(sum);
}

TEST(SoundBookTest, EverySoundIsEvenlyLoudUnclippedAndFreeOfClicks) {
  for (const auto& [sound, recipe] : WriteSoundBook()) {
    SCOPED_TRACE("sound " + std::to_string(static_cast<int>(sound)));
    const std::vector<float> samples = Synthesize(recipe);
    ASSERT_GT(samples.size(), 100u);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float sample) { return std::abs(sample) < 0.9f; }));
    EXPECT_NEAR(Loudness(samples), kCommonLoudness + recipe.level, 2);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.01);

    if (recipe.loopSeconds == 0) {
      EXPECT_NEAR(samples.front(), 0, 0.005f);
      EXPECT_NEAR(samples.back(), 0, 0.005f);
      continue;
    }
    const float seam = std::abs(samples.front() - samples.back());
    // A loop jumps from its last sample to its first. That jump must be matched by more than one
    // step in 200, so 20000 samples need over 100 such steps.
    size_t stepsAsLarge = 0;
    for (size_t i = 1; i < samples.size(); ++i) stepsAsLarge += std::abs(samples[i] - samples[i - 1]) >= seam;
    EXPECT_GT(stepsAsLarge, samples.size() / 200) << "the loop's seam stands out";
  }
}

TEST(SoundBookTest, TheTilesAreAMajorScaleInTune) {
  using enum SoundTypes;
  const std::pair<SoundTypes, double> scale[] = {
      {PopTile_Do, 523.25},  {PopTile_Re, 587.33}, {PopTile_Mi, 659.26}, {PopTile_Fa, 698.46},
      {PopTile_Sol, 783.99}, {PopTile_la, 880},    {PopTile_Si, 987.77}, {PopTileReflex_Do_Octave, 1046.5},
  };
  const SoundBook book = WriteSoundBook();
  for (const auto& [sound, hz] : scale) {
    const std::vector<float> samples = Synthesize(book.at(sound));
    // Half and double catch a wrong octave, and one percent either way is far less than a
    // semitone.
    for (const double ratio : {0.5, 0.99, 1.01, 2.0}) EXPECT_GT(Strength(samples, hz), Strength(samples, hz * ratio));
  }
}

}  // namespace
}  // namespace zv
