#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/kit/LiveScore.h"
#include "game/minigames/spin_bouncer/Carousel.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"
#include "game/minigames/spin_bouncer/SpinBouncer_InputHandler.h"
#include "game/minigames/spin_bouncer/SpinBouncer_PlatformController.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::spin_bouncer {
namespace {

constexpr Vec2 kThumb{540, 700};

class SpinBouncerTest : public MiniGameTest {
 protected:
  SpinBouncerTest() {
    Open(MiniGameTypes::SpinBouncer);
    platform = game->Object().GetInChildren<SpinBouncer_PlatformController>();
    ball = game->Object().GetInChildren<SpinBouncer_Character>()->Object().Get<Body3D>();
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  float RingAngle() const { return platform->Object().LocalEuler().z; }
  std::vector<int> ActiveTiles() const {
    std::vector<int> active;
    for (int i = 0; i < static_cast<int>(platform->Tiles().size()); ++i) {
      if (platform->Tiles()[i]->IsActive()) active.push_back(i);
    }
    return active;
  }
  /// Steps until the ball has been thrown up again, or the run has ended.
  bool NextBounce() {
    const int before = Score();
    return StepUntil([&] { return Score() != before || !scores.empty(); }, 3) && scores.empty();
  }

  /// With the finger down at the thumb, turns the ring so that a gap is under the ball at each landing, until the run
  /// ends.
  void MissWithTheFingerDown() {
    float fingerX = kThumb.x;
    for (int frame = 0; frame < 600 && !game->HasFinished(); ++frame) {
      const auto active = ActiveTiles();
      for (int i = 0; i < Carousel::kTileCount; ++i) {
        if (std::find(active.begin(), active.end(), i) != active.end()) continue;
        const float turn = std::remainder(Carousel::TileAngle(i) - RingAngle(), 360.0f);
        if (std::abs(turn) > 1) fingerX += std::copysign(std::max(std::abs(turn) / 0.5f, 4.0f), turn);
        Move({fingerX, kThumb.y});
        break;
      }
      Step();
    }
  }

  SpinBouncer_PlatformController* platform = nullptr;
  Body3D* ball = nullptr;
};

TEST_F(SpinBouncerTest, TheCountOfTilesFallsFromSixToOneAsTheScoreGrowsAndNeverExceedsTheRing) {
  const std::pair<int, int> counts[] = {{0, 6}, {2, 6}, {3, 5}, {6, 4}, {9, 3}, {12, 2}, {14, 2}, {15, 1}, {40, 1}};
  for (const auto& [score, count] : counts) EXPECT_EQ(SpinBouncer_PlatformController::ActiveCount(score, 8), count);
  EXPECT_EQ(SpinBouncer_PlatformController::ActiveCount(0, 4), 4) << "a small ring shows all of its tiles";
  EXPECT_EQ(SpinBouncer_PlatformController::ActiveCount(0, 0), 0);
}

TEST_F(SpinBouncerTest, BouncesBeforeTheFirstTouchScoreNothingAndTheFirstScoredOneLeavesSix) {
  StepSeconds(3);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(ActiveTiles().size(), 8u) << "the tiles stay as they are";
  Down(kThumb);
  Step();
  // The touch may come in the very step of a bounce, which is then the first that scores.
  if (Score() == 0) {
    ASSERT_TRUE(NextBounce());
  }
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(ActiveTiles().size(), 6u);
  Up();
}

TEST_F(SpinBouncerTest, DragsUnderThreePixelsAcrossTurnNothingAndLargerOnesTurnHalfADegreeAPixel) {
  Down(kThumb);
  Step();
  Move(kThumb + Vec2(2, 40));
  Step();
  EXPECT_NEAR(RingAngle(), 0, 1e-3f);
  Move(kThumb + Vec2(62, 40));
  Step();
  EXPECT_NEAR(RingAngle(), 30, 1e-2f);
  Up();
}

TEST_F(SpinBouncerTest, AMissEndsTheRunAndAContinueFromFifteenOnBouncesOnTheFirstTileWithoutEndingAgain) {
  Down(kThumb);
  Step();
  game->Object().GetInChildren<kit::LiveScore>()->Set(20);
  MissWithTheFingerDown();
  Up();
  ASSERT_TRUE(StepUntil([&] { return !scores.empty(); }, 3));
  const float first = scores.back();
  ASSERT_GE(first, 20);

  ContinueAfterAnAd(1);
  EXPECT_NEAR(RingAngle(), 0, 1e-3f);
  const auto expected = SpinBouncer_PlatformController::ActiveCount(static_cast<int>(first), Carousel::kTileCount);
  std::vector<int> firstTiles(expected);
  std::iota(firstTiles.begin(), firstTiles.end(), 0);
  EXPECT_EQ(ActiveTiles(), firstTiles) << "the first tile of the ring, not a random one";
  // Tile 0 lies under the ball: it bounces on with nothing scored until the next touch.
  StepSeconds(3);
  EXPECT_EQ(scores.size(), 1u);
  EXPECT_EQ(Score(), static_cast<int>(first));
}

// A run is continued once: its end and the continue's end each let go of the release that their start took on.
TEST_F(SpinBouncerTest, EachEndLetsGoOfTheReleaseThatItsStartTookOnSoThatAContinueDoesNotAddASecond) {
  const auto& release = game->Object().GetInChildren<SpinBouncer_InputHandler>()->OnRelease;
  game->Object().GetInChildren<kit::LiveScore>()->Set(20);
  for (size_t run = 1; run <= 2; ++run) {
    if (run == 2) ContinueAfterAnAd(1);
    EXPECT_FALSE(release.HasListeners()) << "before the first touch of run " << run;
    Down(kThumb);
    Step();
    EXPECT_TRUE(release.HasListeners()) << "run " << run;
    MissWithTheFingerDown();
    EXPECT_FALSE(release.HasListeners()) << "after the end of run " << run;
    Up();
    ASSERT_TRUE(StepUntil([&] { return scores.size() == run; }, 3)) << "run " << run;
  }
}

}  // namespace
}  // namespace zv::spin_bouncer
