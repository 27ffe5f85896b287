/*
 * Plays the reaction game in simulated time, from the starting press through the lamp stages to
 * green, and checks the score of a tap before or after green. Progress is read from the scene: lit
 * lamps give the stage, and the clock's HasBegun marks green.
 */
#include "engine/ui/Image.h"
#include "game/kit/LiveSeconds.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::green_light_reflex {
namespace {

constexpr Vec2 kTrack{540, 1300};
constexpr float kFrame = 1.0f / 60;

class GreenLightReflexTest : public MiniGameTest {
 protected:
  GreenLightReflexTest() {
    Open(MiniGameTypes::GreenLight);
    rules = game->Object().GetInChildren<GreenLightReflex_Controller>();
    clock = game->Object().GetInChildren<kit::LiveSeconds>();
  }

  /// Lit lamps: 4 a stage.
  int LitLamps() const {
    int lit = 0;
    for (const Image* image : game->Object().GetAllInChildren<Image>()) {
      lit += image->Object().Name() == "Light" && image->Object().IsActiveInScene();
    }
    return lit;
  }

  void Start() {
    Tap(kTrack);
    Step();
  }

  Ref<GreenLightReflex_Controller> rules;
  Ref<kit::LiveSeconds> clock;
};

TEST_F(GreenLightReflexTest, TheStartingPressLightsAStageASecondAndATapOnTheFirstGreenFrameScoresUnderAFrame) {
  Start();
  EXPECT_EQ(LitLamps(), 0);
  StepSeconds(1);
  EXPECT_EQ(LitLamps(), 4);
  StepSeconds(1);
  EXPECT_EQ(LitLamps(), 8);
  // This makes 4.9 seconds since the start. Three stages and a wait of 2 seconds put the earliest
  // green at 5; the 1.2 seconds allowed below reach 6.1, past the latest at 6.
  StepSeconds(2.9);
  EXPECT_FALSE(clock->HasBegun()) << "the wait is 2 or 3 seconds, after a third";
  ASSERT_TRUE(StepUntil([this] { return clock->HasBegun(); }, 1.2));
  EXPECT_EQ(LitLamps(), 12);
  EXPECT_TRUE(Shows("TAP!"));

  Tap(kTrack);
  Step();
  EXPECT_TRUE(scores.empty()) << "the reaction shows half a second later";
  StepSeconds(0.6);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_GT(scores[0], 0);
  EXPECT_LE(scores[0], kFrame * 1.01f);
  EXPECT_FALSE(IsPressable("ContinueRunButton")) << "there is no continue";
}

TEST_F(GreenLightReflexTest, ATapBeforeGreenIsAFalseStartThatStopsTheLamps) {
  // At 0.5 seconds no stage is lit yet; at 4 all three are, but green is still at least a second
  // away.
  for (const double wait : {0.5, 4.0}) {
    SCOPED_TRACE(wait);
    Open(MiniGameTypes::GreenLight);
    // Open builds another game, so the clock that the fixture found belongs to the earlier one.
    clock = game->Object().GetInChildren<kit::LiveSeconds>();
    Start();
    StepSeconds(wait);
    const int lit = LitLamps();
    Tap(kTrack);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("TOO EARLY!"));
    EXPECT_TRUE(scores.empty());
    StepSeconds(3);
    EXPECT_EQ(LitLamps(), lit);
    EXPECT_FALSE(clock->HasBegun());
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], GreenLightReflex_Controller::kFalseStartScore);
    // The list outlives the reopened game, and the next pass expects exactly one score again.
    scores.clear();
  }
}

TEST_F(GreenLightReflexTest, ASecondStartReplacesTheFirstAndTheRunEndsOnce) {
  Start();
  StepSeconds(1.5);
  rules->RestartGame();
  StepSeconds(1.2);
  // The first countdown would be at 2.7 seconds by now and show 8 lamps; the new one is at 1.2 and
  // shows 4.
  EXPECT_EQ(LitLamps(), 4) << "the first countdown is gone";
  ASSERT_TRUE(StepUntil([this] { return clock->HasBegun(); }, 5));
  Tap(kTrack);
  StepSeconds(0.3);
  Tap(kTrack);
  StepSeconds(2);
  EXPECT_EQ(scores.size(), 1u);
}

TEST_F(GreenLightReflexTest, TheGameOffersNoJoker) {
  Start();
  StepSeconds(1);
  EXPECT_FALSE(IsPressable("JokerButton"));
}

}  // namespace
}  // namespace zv::green_light_reflex
