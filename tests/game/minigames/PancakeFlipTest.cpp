/*
 * Tosses a pancake in the physics scene and checks when a landing scores, and how a drop on the
 * counter ends a solo run or a versus round. The fixture waits for the pancake to lie still before
 * a test begins, and Toss waits for the same again, so tosses can be chained. The versus fixture
 * reuses all of this and differs only in how the game is opened.
 */
#include "game/kit/LiveScore.h"
#include "game/minigames/pancake_flip/Kitchen.h"
#include "game/modes/versus/match/ChallengeUiController.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv {
namespace {

using namespace pancake_flip;

TEST(PancakeFlipRuleTest, ALandingCountsWhenTheTurnIsOverAHundredAndTwentyTheShortWayRound) {
  struct Case {
    float last;
    float current;
    bool isFlip;
  };
  // The limit itself is no flip: 120 fails and 121 passes. From 350 to 10 is a turn of 20 across
  // zero, although the numbers lie 340 apart.
  const Case cases[] = {{0, 120, false},  {0, 121, true},  {0, 310, false}, {0, 290, true},
                        {350, 10, false}, {10, 190, true}, {200, 20, true}, {181, 0, true}};
  for (const Case& c : cases) EXPECT_EQ(IsFlip(c.last, c.current), c.isFlip) << c.last << " to " << c.current;
}

class PancakeFlipTest : public MiniGameTest {
 protected:
  explicit PancakeFlipTest(bool isVersus = false) {
    Open(MiniGameTypes::FlipPancake, isVersus);
    // Without a challenge UI this holds at once; in versus it waits for the user's turn.
    StepUntil([this] { return !game->ChallengeUI || game->ChallengeUI->IsUsersRound(); });
    cake = &Scene::Root().GetInChildren<PancakeFlip_Cake>()->Object();
    StepUntil([this] { return glm::length(cake->Get<Body3D>()->Velocity()) < 0.05f; });
  }

  int Score() const { return Scene::Root().GetInChildren<kit::LiveScore>()->Value(); }

  /// A short press and the pancake's whole flight, until it lies still again.
  void Toss() {
    Down({540, 1100});
    StepSeconds(0.1);
    Up();
    // Gives the pancake time to take off, so that the test for rest is not met before the flight.
    StepSeconds(0.5);
    StepUntil([this] { return glm::length(cake->Get<Body3D>()->Velocity()) < 0.05f; });
  }

  void DropOnTheCounter() {
    cake->SetPosition({0, Kitchen::kCounterTop + 0.4f, 0});
    StepSeconds(0.3);
  }

  bool IsFrozen() const { return cake->Get<Body3D>()->IsKinematic(); }

  GameObject* cake = nullptr;
};

TEST_F(PancakeFlipTest, ATossTurnsThePancakeOverAndScoresOne) {
  const float before = cake->LocalEuler().z;
  Toss();
  EXPECT_EQ(Score(), 1);
  EXPECT_GT(std::abs(DeltaAngle(before, cake->LocalEuler().z)), 120);
  EXPECT_TRUE(scores.empty());
}

TEST_F(PancakeFlipTest, ALandingWithoutLeavingThePanCountsNothing) {
  cake->Rotate({0, 0, 180});
  // The event is raised by hand after a half turn in place, so the angle would count but the
  // pancake has not left the pan.
  Scene::Root().GetInChildren<PancakeFlip_FlipChecker>()->EnterPan.Raise();
  StepSeconds(0.5);
  EXPECT_EQ(Score(), 0);
}

TEST_F(PancakeFlipTest, TheFirstDropEndsTheRunAndAContinueGoesOnFromTheCountOnce) {
  Toss();
  DropOnTheCounter();
  DropOnTheCounter();
  EXPECT_EQ(scores, std::vector<float>{1});

  ContinueAfterAnAd(1.5);
  Toss();
  DropOnTheCounter();
  DropOnTheCounter();
  EXPECT_EQ(scores, (std::vector<float>{1, 2}));
}

class PancakeFlipVersusTest : public PancakeFlipTest {
 protected:
  PancakeFlipVersusTest() : PancakeFlipTest(true) {}
};

TEST_F(PancakeFlipVersusTest, ADroppedPancakeWaitsStillAndTheNextRoundStartsAgainFromNothing) {
  const Vec3 start = cake->Position();
  Toss();
  DropOnTheCounter();
  EXPECT_EQ(scores, std::vector<float>{1});
  StepSeconds(1.5);
  EXPECT_TRUE(IsFrozen());

  ASSERT_TRUE(StepUntil([this] { return game->ChallengeUI->IsUsersRound(); }, 30));
  EXPECT_EQ(Score(), 0);
  EXPECT_FALSE(IsFrozen());
  // `start` was taken with the pancake at rest, so a greater height means it was put back to fall
  // in again.
  EXPECT_GT(cake->Position().y, start.y) << "back above the pan";
  StepSeconds(1);
  StepUntil([this] { return glm::length(cake->Get<Body3D>()->Velocity()) < 0.05f; });
  Toss();
  EXPECT_EQ(Score(), 1);
}

TEST_F(PancakeFlipVersusTest, ARoundThatStartsSoonAfterADropIsNotFrozenLater) {
  DropOnTheCounter();
  game->NextRoundStarted.Raise();
  // In the test above the pancake is frozen 1.5 seconds after its drop; waiting 2 goes past that
  // moment.
  StepSeconds(2);
  EXPECT_FALSE(IsFrozen());
  EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace zv
