/*
 * Plays sounds through a small pool of sources and reads back what the audio engine reports as
 * playing. Volume and pitch identify the request that holds each source, while stepped time drives
 * fades, combos and repeated sequences. The fixture initializes the game data before the sound
 * manager, and the tests then use the manager's static calls.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using enum SoundTypes;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    GameObject& root = Scene::Root().AddChild("Managers");
    root.Add<GameDataManager>().Initialize();
    root.Add<SoundManager>(3).Initialize();
  }

  static void Switch(bool isOn) {
    // The stored setting and the running manager are told separately, so both have to change
    // together.
    GameDataManager::GameData().SetSound(isOn);
    SoundManager::ActivateSound(isOn);
  }
  static std::vector<float> Pitches() {
    std::vector<float> pitches;
    for (const AudioSource* source : Audio::Playing()) pitches.push_back(source->Pitch());
    return pitches;
  }
};

TEST_F(SoundManagerTest, AFullPoolGivesUpTheSameSoundAndThenItsFirstSource) {
  for (const SoundTypes sound : {Score, Sword, Sword2}) SoundManager::PlayOneShot(sound);
  // All three sources are taken. Sword already plays in the second, so the new request replaces
  // that one and gives 1, 2, 1. Leaderboard has no source of its own to replace and takes the
  // first, giving 3, 2, 1.
  SoundManager::PlayOneShot(Sword, {.pitch = 2});
  EXPECT_THAT(Pitches(), ElementsAre(1, 2, 1));
  SoundManager::PlayOneShot(Leaderboard, {.pitch = 3});
  EXPECT_THAT(Pitches(), ElementsAre(3, 2, 1));

  // Without simultaneous play the request silences the other sounds, so a single source remains.
  SoundManager::PlayOneShot(ButtonPress, {.volume = 0.5f, .simultaneous = false});
  ASSERT_THAT(Pitches(), ElementsAre(1));
  EXPECT_FLOAT_EQ(Audio::Playing()[0]->Volume(), SoundManager::kMasterVolume / 2);
}

TEST_F(SoundManagerTest, AComboClimbsToItsLimitAndLapses) {
  // Until the combo pitch has been set up, a combo request plays nothing.
  SoundManager::PlayOneShotComboSound(FindCenter_Pop);
  EXPECT_FALSE(SoundManager::IsPlaying(FindCenter_Pop));

  SoundManager::InitializeComboPitch(0.7f, 0.05f, 0.85f, 0.5f);
  std::vector<float> heard;
  // The pitch starts at 0.7 and gains 0.05 per request: 0.75, 0.8, 0.85, then 0.85 again at the
  // limit. The last wait of 0.55 s exceeds the 0.5 s lapse, so the climb restarts at 0.75.
  for (const double wait : {0.0, 0.4, 0.4, 0.4, 0.55}) {
    StepSeconds(wait);
    SoundManager::PlayOneShotComboSound(FindCenter_Pop, {.simultaneous = false});
    heard.push_back(Pitches().at(0));
  }
  EXPECT_THAT(heard, Pointwise(FloatNear(1e-5f), {0.75f, 0.8f, 0.85f, 0.85f, 0.75f}));
}

TEST_F(SoundManagerTest, AFadeOutEndsItsOwnSoundButNotTheOneThatTookItsSource) {
  SoundManager::PlayWithFadeIn(FlipPancake_Sizzle, 0.25f, 1, {.pitch = 5, .loop = true});
  StepSeconds(0.1);
  // The fade-out starts before the fade-in is over. Had the fade-in gone on, the volume would be
  // full 0.3 s after the start instead of nearly zero.
  SoundManager::StopSound(FlipPancake_Sizzle, 0.25f);
  StepSeconds(0.2);
  EXPECT_LT(Audio::Playing().at(0)->Volume(), 0.15f);
  StepSeconds(0.1);
  EXPECT_FALSE(SoundManager::IsPlaying(FlipPancake_Sizzle));

  SoundManager::PlayOneShot(Leaderboard);
  SoundManager::StopAll(0.25f);
  // This takes over while the fade of StopAll is still pending. Full volume after 3 s shows that
  // the old fade leaves the new sound alone.
  SoundManager::PlayOneShot(Draw_ChalkSound, {.loop = true, .simultaneous = false});
  StepSeconds(3);
  EXPECT_FLOAT_EQ(Audio::Playing().at(0)->Volume(), SoundManager::kMasterVolume);
}

TEST_F(SoundManagerTest, OnlyBackgroundSoundsOutlastTheSwitch) {
  SoundManager::PlayOneShot(Draw_ChalkSound, {.loop = true});
  // The last argument marks a background sound. Such a sound returns with the switch, even when
  // requested while it was off, whereas looping one-shots are lost.
  SoundManager::PlayWithFadeIn(Score, 0.2f, 0.6f, {.loop = true}, true);
  Switch(false);
  SoundManager::PlayOneShot(Sword, {.loop = true});
  SoundManager::PlayWithFadeIn(Leaderboard, 0.2f, 0.4f, {}, true);
  StepSeconds(5);
  EXPECT_TRUE(Audio::Playing().empty());

  Switch(true);
  ASSERT_EQ(Audio::Playing().size(), 2u);
  EXPECT_FLOAT_EQ(Audio::Playing()[0]->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(Audio::Playing()[1]->Volume(), 0.6f);
}

TEST_F(SoundManagerTest, ASequenceRepeatsForItsTimeOrUntilInterrupted) {
  int beats = 0;
  // The callback counts beats and never interrupts, since the count is never below 0. Beats at 0,
  // 0.3, 0.6 and 0.9 s fit into one second and make four.
  SoundManager::PlayForAWhile(ButtonPress, 1, 0.3f, true, false, [&] { return ++beats < 0; });
  SoundManager::PlayForAWhile(Sword, 1, 0.3f);
  EXPECT_FALSE(SoundManager::IsPlaying(Sword));
  StepSeconds(3);
  EXPECT_EQ(beats, 4);

  // The count goes on from 4, so the third call reaches 7 and ends the sequence long before its 9
  // s.
  SoundManager::PlayForAWhile(Leaderboard, 9, 0.1f, true, false, [&] { return ++beats > 6; });
  EXPECT_TRUE(SoundManager::IsPlaying(Leaderboard));
  StepSeconds(0.4);
  EXPECT_FALSE(SoundManager::IsPlaying(Leaderboard));
}

}  // namespace
}  // namespace zv
