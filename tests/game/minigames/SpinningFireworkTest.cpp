/*
 * Plays the rocket game through taps and by placing the rocket by hand, then checks the score, the
 * turning speed, which targets remain and how a run ends. Most tests build on one helper that
 * launches the rocket, puts it just under the next target and steps until the flight is over. The
 * landing goes on after that, so tests step on for a while before they tap again. An empty list of
 * scores means that the run is still going.
 */
#include "game/kit/LiveScore.h"
#include "game/minigames/spinning_firework/SpinningFirework_GameplayManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::spinning_firework {
namespace {

constexpr Vec2 kThumb{540, 800};
using Rules = SpinningFirework_GameplayManager;

class SpinningFireworkTest : public MiniGameTest {
 protected:
  SpinningFireworkTest() {
    Open(MiniGameTypes::SpinningFirework);
    rules = game->Object().GetInChildren<Rules>();
    rocket = game->Object().GetInChildren<SpinningFirework_Firework>();
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }

  void Tap() {
    Down(kThumb);
    Up();
    Step();
  }

  /// Launches the rocket and carries it into the next target, as a well-timed tap would.
  void LandOnTheNext() {
    // An ASSERT that fails in here leaves only this helper; the calling test carries on.
    Tap();
    ASSERT_TRUE(rocket->IsFlying());
    rocket->Object().SetPosition(rules->Next().Object().Position() - Vec3(0, 0.5f, 0));
    // The launch takes over the direction of the spinning target, so the rotation is reset to make
    // the rocket climb into the target above.
    rocket->Object().SetRotation(Quat(1, 0, 0, 0));
    // This is the end of the flight and not of the landing: the rocket may still be moving when
    // the helper returns.
    ASSERT_TRUE(StepUntil([this] { return !rocket->IsFlying(); }, 1));
  }

  Rules* rules = nullptr;
  SpinningFirework_Firework* rocket = nullptr;
};

TEST_F(SpinningFireworkTest, TheRocketRestingInItsOwnTargetScoresNothing) {
  StepSeconds(2);
  Tap();
  StepSeconds(0.1);
  EXPECT_TRUE(rocket->IsFlying()) << "the target it leaves is no arrival";
  EXPECT_EQ(Score(), 0);
}

TEST_F(SpinningFireworkTest, EachArrivalScoresSpinsTheNewTargetFasterAndTheRocketFliesATenthOfIt) {
  const float speed = rules->StartRotateSpeed();
  for (int reached = 1; reached <= 3; ++reached) {
    // Taken before the landing, because Next() names another target afterwards.
    SpinningFirework_RotatingTargets& next = rules->Next();
    LandOnTheNext();
    EXPECT_EQ(Score(), reached);
    EXPECT_EQ(&rules->Current(), &next);
    EXPECT_NEAR(rules->StartRotateSpeed(), speed + 0.05f * reached, 1e-5f);
    EXPECT_NEAR(rocket->Speed(), rules->StartRotateSpeed() / 10, 1e-6f);
    EXPECT_GT(rules->Next().Object().Position().y, next.Object().Position().y + 1.5f);
    // The landing has to be over before the next tap, or the launch in LandOnTheNext would be
    // ignored.
    StepSeconds(1.2);
  }
  EXPECT_TRUE(scores.empty());
}

TEST_F(SpinningFireworkTest, ALandingInWhichTheRocketShrinksAwayIsNoLossAndTapsWaitForIt) {
  SpinningFirework_RotatingTargets& next = rules->Next();
  LandOnTheNext();
  Tap();
  EXPECT_TRUE(rocket->IsMoving());
  EXPECT_FALSE(rocket->IsFlying()) << "a tap during the landing does nothing";
  StepSeconds(0.45);
  EXPECT_TRUE(scores.empty());
  EXPECT_FALSE(rocket->IsMoving());
  EXPECT_EQ(rocket->Object().Parent(), &next.Mount());
  EXPECT_EQ(rocket->Object().LocalPosition(), Vec3(0));
}

TEST_F(SpinningFireworkTest, TwoArrivalsWithinOneClimbOfTheCameraLeaveOnlyTheLastTwoTargets) {
  LandOnTheNext();
  // Long enough for the landing to end, yet short enough that the second arrival comes while the
  // camera still climbs.
  StepSeconds(0.45);
  SpinningFirework_RotatingTargets& third = rules->Next();
  LandOnTheNext();
  EXPECT_EQ(&rules->Current(), &third);
  StepSeconds(1.2);
  int targets = 0;
  for (const GameObject* child : rules->Object().Children()) {
    targets += child->Get<SpinningFirework_RotatingTargets>() != nullptr;
  }
  EXPECT_EQ(targets, 2) << "the one reached and the next";
  EXPECT_EQ(&rules->Current(), &third);
}

TEST_F(SpinningFireworkTest, TheHelpGrowsTheWaitingTargetAndBringsLaterOnesNearTheMiddle) {
  Press("JokerButton");
  StepSeconds(0.6);
  EXPECT_NEAR(rules->Next().Object().LocalScale().x, Rules::kJokerScaleTarget, 1e-3f);
  for (int i = 0; i < 6; ++i) {
    LandOnTheNext();
    EXPECT_LE(std::abs(rules->Next().Object().Position().x), 1.0f);
    EXPECT_NEAR(rules->Next().Object().LocalScale().x, Rules::kJokerScaleTarget, 1e-3f);
    StepSeconds(0.5);
  }
}

TEST_F(SpinningFireworkTest, ARocketOutOfSightEndsTheRunOnceAndAContinueSetsItBackOnItsTarget) {
  LandOnTheNext();
  StepSeconds(0.5);
  // Kept from before the loss, to show that the continue returns the rocket to this very target.
  SpinningFirework_RotatingTargets& base = rules->Current();
  // Straight down and away.
  Tap();
  rocket->Object().SetRotation(AngleAxis(180, kForward));
  ASSERT_TRUE(StepUntil([this] { return !scores.empty(); }, 5));
  EXPECT_EQ(scores.front(), 1);
  StepSeconds(1);
  EXPECT_EQ(scores.size(), 1u);

  const float speed = rules->StartRotateSpeed();
  ContinueAfterAnAd(0.5);
  // The continue slows the targets to three quarters of the speed at the loss, so 1.2 would become
  // 0.9.
  EXPECT_NEAR(rules->StartRotateSpeed(), 0.75f * speed, 1e-5f);
  EXPECT_EQ(rocket->Object().Parent(), &base.Mount());
  EXPECT_FALSE(rocket->IsMoving());
  LandOnTheNext();
  EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace zv::spinning_firework
