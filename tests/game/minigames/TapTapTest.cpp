/*
 * Taps as a player would and checks the count, the fifteen-second try, the help, the effects and a
 * separate start countdown. The first tap both counts and starts the time, so tests that wait
 * before it see nothing happen. When the time is up the timer disappears and further taps are
 * ignored; the tests then allow a little longer before they read the reported score. A continue
 * starts again from zero and waits for a first tap of its own.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/minigames/tap_tap/TapTap_Gameplay.h"
#include "game/minigames/tap_tap/TapTap_InitialTimer.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::tap_tap {
namespace {

constexpr Vec2 kButton{540, 800};
constexpr double kTry = 15;

class TapTapTest : public MiniGameTest {
 protected:
  TapTapTest() {
    Open(MiniGameTypes::TapTap);
    rules = game->Object().GetInChildren<TapTap_Gameplay>();
  }

  void TapTimes(int taps, Vec2 at = kButton) {
    // Each tap lands 8 pixels right of the one before, so the twelfth is 88 pixels from the start
    // and must still be on the area that counts.
    for (int i = 0; i < taps; ++i) Tap(at + Vec2(8.0f * i, 0));
  }

  bool IsShown(std::string_view name) const { return Find(name) != nullptr; }

  Ref<TapTap_Gameplay> rules;
};

TEST_F(TapTapTest, TheFirstTapCountsAndStartsTheCountdownWhichEndsTheRunWithTheCount) {
  StepSeconds(3);
  EXPECT_FALSE(IsShown("Timer")) << "nothing runs before the first tap";
  TapTimes(1);
  EXPECT_EQ(rules->TapCount(), 1);
  EXPECT_EQ(TextOf("Seconds"), "15");
  TapTimes(9);
  // One second short of the full try, so the run must still be open.
  StepSeconds(kTry - 1);
  EXPECT_TRUE(scores.empty());
  ASSERT_TRUE(StepUntil([this] { return !IsShown("Timer"); }, 1.5));
  TapTimes(3);
  EXPECT_FALSE(IsShown("Mark")) << "taps after the time do not count";
  StepSeconds(1.2);
  // One tap and then nine; the three after the time are left out.
  EXPECT_EQ(scores, std::vector<float>{10});
}

TEST_F(TapTapTest, AContinueIsAFreshTryThatEndsTheRunOnceWithItsOwnCount) {
  TapTimes(12);
  StepSeconds(kTry + 1.5);
  ASSERT_EQ(scores.size(), 1u);
  ContinueAfterAnAd(1);
  EXPECT_FALSE(IsShown("Timer")) << "the try waits for a tap";
  TapTimes(4);
  EXPECT_EQ(rules->TapCount(), 4);
  StepSeconds(kTry + 2);
  // The second entry is 4 and not 16, since the count starts anew with the try.
  EXPECT_EQ(scores, (std::vector<float>{12, 4}));
}

TEST_F(TapTapTest, HelpAskedBeforeTheFirstTapStartsTheTapperWithIt) {
  StepSeconds(1);
  Press("JokerButton");
  StepSeconds(2);
  EXPECT_EQ(rules->TapCount(), 0) << "the tapper waits for the player";
  TapTimes(1);
  StepSeconds(3);
  // The player tapped once, so at least eight of these taps came from the helper.
  EXPECT_GT(rules->TapCount(), 8);
  StepSeconds(kTry);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_FALSE(IsShown("Tapper"));
}

TEST_F(TapTapTest, TheEffectsTakeTurnsFromTheSecond) {
  std::vector<ParticleSystem*> effects = game->Object().GetAllInChildren<ParticleSystem>();
  // Other particle systems in the game are left out, so that the indexes below refer to the three
  // that take turns.
  std::erase_if(effects, [](const ParticleSystem* effect) { return effect->Object().Name() != "Sparks"; });
  ASSERT_EQ(effects.size(), 3u);
  const std::vector<Vec2> taps = {{300, 700}, {500, 900}, {700, 700}, {800, 1000}};
  for (const Vec2 at : taps) Tap(at);
  const auto at = [this](const ParticleSystem* effect) { return ScreenPosition(effect->Object()); };
  // The taps use effects 1, 2, 0 and then 1 again, so effect 1 has moved on from the first tap to
  // the fourth.
  EXPECT_EQ(at(effects[1]), taps[3]);
  EXPECT_EQ(at(effects[2]), taps[1]);
  EXPECT_EQ(at(effects[0]), taps[2]);
}

TEST_F(TapTapTest, WithNoEffectsATapShowsTheMarkAlone) {
  GameObject& mark = game->Object().AddChild("Mark");
  auto& finger = mark.Add<TapTap_Finger>(*game, mark, std::vector<ParticleSystem*>{});
  // With an empty list a count of 5 must not pick an effect; the mark still has to move.
  finger.SetPosition(5, {10, 20, 0});
  EXPECT_EQ(mark.LocalPosition(), Vec3(10, 20, 0));
}

TEST_F(TapTapTest, TheStartCountdownShowsTwoAndOneForASecondEachThenGo) {
  auto* countdown = game->Object().GetInChildren<TapTap_InitialTimer>();
  ASSERT_NE(countdown, nullptr);
  StepSeconds(4);
  EXPECT_FALSE(IsShown("Number")) << "nothing starts it";
  int goes = 0;
  countdown->Go.Add([&goes] { ++goes; });
  countdown->StartTimer();
  Step();
  EXPECT_EQ(TextOf("Number"), "2");
  EXPECT_FALSE(IsShown("Go"));
  StepSeconds(1);
  EXPECT_EQ(TextOf("Number"), "1");
  // With the steps before, this comes to just under two seconds, and the next tenth crosses the
  // mark.
  StepSeconds(0.95);
  EXPECT_EQ(goes, 0);
  StepSeconds(0.1);
  EXPECT_EQ(goes, 1);
  EXPECT_FALSE(IsShown("Number"));
  EXPECT_TRUE(IsShown("Go"));
}

}  // namespace
}  // namespace zv::tap_tap
