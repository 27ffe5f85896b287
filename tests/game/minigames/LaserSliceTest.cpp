/*
 * Fires a laser at a bar and checks the width that is kept, the lock on input while the bar moves,
 * and the ways a run ends, continues or gets help. The laser normally sweeps by a tween; FireAt
 * pauses it and sets its place, which makes each cut exact. After a cut the bar slides back to the
 * middle, so a test has to call WaitForInput before the next shot.
 */
#include "engine/animation/Tween.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/laser_slice/LaserSlice_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::laser_slice {
namespace {

constexpr Vec2 kThumb{540, 700};

class LaserSliceTest : public MiniGameTest {
 protected:
  LaserSliceTest() {
    Open(MiniGameTypes::LaserSlice);
    rules = game->Object().GetInChildren<LaserSlice_Controller>();
    laser = &rules->Slicer().Object();
    // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(StepUntil([&] { return rules->InputAvailable(); }));
  }

  void TapTheScreen() {
    Down(kThumb);
    Step();
    Up();
    Step();
  }

  /// Holds the laser at x and fires.
  void FireAt(float x) {
    // A sweep still running would carry the laser away from x before the tap is handled.
    Tween::Pause(*laser);
    laser->SetLocalX(x);
    TapTheScreen();
  }

  float Width() const { return rules->CurrentSlicable()->LocalScale().x; }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  void WaitForInput() {
    ASSERT_TRUE(StepUntil([&] { return rules->InputAvailable(); }, 2));
  }

  Ref<LaserSlice_Controller> rules;
  GameObject* laser = nullptr;
};

TEST_F(LaserSliceTest, ACutDropsThePartOnTheLasersSideAndTheRestSlidesBackToTheMiddle) {
  float width = Width();
  for (const float cut : {-0.2f, 0.3f, 0.0f}) {
    // Both ends are read before the shot, because the cut changes them.
    const float min = rules->SlicableMin();
    const float max = rules->SlicableMax();
    FireAt(cut);
    // A cut left of the middle drops the left part; one at or right of it drops the right part. A
    // bar from -1 to 1 cut at -0.2 keeps 1.2 and is centred to -0.6 to 0.6; a cut at 0.3 then
    // keeps 0.9.
    const float kept = cut < 0 ? max - cut : cut - min;
    EXPECT_NEAR(Width(), kept, 1e-4f) << "cut at " << cut;
    EXPECT_FALSE(rules->InputAvailable());
    const int score = Score();
    TapTheScreen();
    EXPECT_EQ(Score(), score) << "a tap while it recentres does nothing";
    WaitForInput();
    EXPECT_NEAR(rules->CurrentSlicable()->Position().x, 0, 1e-4f);
    EXPECT_NEAR(rules->SlicableMax(), kept / 2, 1e-4f);
    EXPECT_LT(Width(), width);
    width = Width();
  }
  EXPECT_EQ(Score(), 3);
  EXPECT_TRUE(scores.empty());
}

TEST_F(LaserSliceTest, AShotExactlyOnAnEndOrBesideTheBarEndsTheRun) {
  FireAt(rules->SlicableMax());
  EXPECT_EQ(scores, std::vector<float>{0});
  EXPECT_FALSE(rules->InputAvailable()) << "the laser fired all the same";
  TapTheScreen();
  EXPECT_EQ(scores, std::vector<float>{0});
}

TEST_F(LaserSliceTest, AContinueSweepsOnceFromTheLeftWithTheScoreAndTheBarKept) {
  FireAt(0.1f);
  WaitForInput();
  const float width = Width();
  StepSeconds(0.5);
  Tween::Pause(*laser);
  laser->SetLocalX(rules->SlicableMin() - 0.05f);
  TapTheScreen();
  ASSERT_EQ(scores, std::vector<float>{1});

  ContinueAfterAnAd(0.2);
  EXPECT_TRUE(rules->InputAvailable());
  EXPECT_NEAR(Width(), width, 1e-4f);
  const auto& sweep = rules->Slicer().GetSettings();
  // One sweep moves at the laser's speed; two would move it twice as fast.
  const float from = laser->LocalPosition().x;
  StepSeconds(0.25);
  EXPECT_NEAR(laser->LocalPosition().x - from, sweep.speed * 0.25f, 0.03f);
  FireAt(0);
  EXPECT_EQ(Score(), 2);
  WaitForInput();
  const float resumed = laser->LocalPosition().x;
  StepSeconds(0.25);
  // The size alone is compared, since the sweep may be going either way after a cut.
  EXPECT_NEAR(std::abs(laser->LocalPosition().x - resumed), sweep.speed * 0.25f, 0.03f);
}

TEST_F(LaserSliceTest, HelpInPlayDoublesTheBarWithinItsBounds) {
  // Makes sure that doubling would exceed the bound, so that the width checked below comes from
  // the limit.
  EXPECT_GT(Width(), LaserSlice_Controller::kMostHelpWidth / 2) << "the bar at the start is wide";
  Press("JokerButton");
  Step();
  EXPECT_FALSE(rules->InputAvailable());
  WaitForInput();
  EXPECT_NEAR(Width(), LaserSlice_Controller::kMostHelpWidth, 1e-3f) << "no wider than the bound";
  EXPECT_NEAR(rules->SlicableMax(), LaserSlice_Controller::kMostHelpWidth / 2, 1e-4f);
  EXPECT_NEAR(rules->CurrentSlicable()->Position().x, 0, 1e-4f);
}

}  // namespace
}  // namespace zv::laser_slice
