/*
 * Flies the spinning rocket up a shaft of gates and checks passing, crashing and going on after a
 * crash. Some tests place the rocket by hand and call CheckObstacles() directly, which scores
 * passed gates without a flight. Others tap for a real dash and let time run until it ends or hits
 * a bar. Gates are read through ActiveObstacles(), lowest first, and a passed gate leaves that
 * list, so an index means another gate after each pass.
 */
#include "game/kit/LiveScore.h"
#include "game/minigames/rocket_twist/RocketTwist_Controller.h"
#include "game/minigames/rocket_twist/RocketTwist_Obstacle.h"
#include "game/minigames/rocket_twist/Shaft.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::rocket_twist {
namespace {

constexpr Vec2 kThumb{540, 700};
using Arrow = RocketTwist_Arrow;

class RocketTwistTest : public MiniGameTest {
 protected:
  RocketTwistTest() {
    Open(MiniGameTypes::RocketTwist);
    rules = game->Object().GetInChildren<RocketTwist_Controller>();
    rocket = game->Object().GetInChildren<Arrow>();
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  GameObject& Rocket() const { return rocket->Object(); }
  float ObstacleY(size_t index) const { return rules->ActiveObstacles()[index]->Position().y; }

  /// Puts the rocket in the middle of the shaft, facing straight up, and taps.
  void DashUpFrom(Vec3 at) {
    // Position and angle are set right before the tap, because the rocket turns all the time and
    // would otherwise dash off at whatever angle it had reached.
    Rocket().SetPosition(at);
    Rocket().SetEuler(Vec3(0));
    Down(kThumb);
    Up();
    Step();
  }

  void HitTheFirstGate() {
    // Under a bar of any gate, however its gap lies.
    DashUpFrom({-3, ObstacleY(0) - 1, Shaft::kPlayZ});
    // Half a second is enough for a whole dash, so the crash has happened when this returns.
    StepSeconds(0.5);
  }

  RocketTwist_Controller* rules = nullptr;
  Arrow* rocket = nullptr;
};

TEST_F(RocketTwistTest, FourGatesWaitFourApartAboveTheSpinningRocket) {
  ASSERT_EQ(rules->ActiveObstacles().size(), 4u);
  // The gates stand at 5, 9, 13 and 17.
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ObstacleY(i), 5 + 4.0f * i);
  const float before = Rocket().Euler().z;
  StepSeconds(0.5);
  EXPECT_NE(Rocket().Euler().z, before) << "it spins from the start, with no tap to begin";
}

TEST_F(RocketTwistTest, ADashScoresEveryGateLeftBelowItAndNoneItEndsLevelWith) {
  struct Case {
    float above;  ///< Where the dash ends, above the lowest gate.
    int passed;
  };
  // The cases build on each other, so score, speed and heights are read afresh in each. In the
  // last, the lowest gate is at 9 and the rocket at 13.5: it has passed 9 and 13, and the top
  // rises from 21 to 29.
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.1f, 1}, Case{4.5f, 2}}) {
    const int scoreBefore = Score();
    const float speedBefore = rocket->Speed();
    const float lowest = ObstacleY(0);
    const float top = ObstacleY(3);
    Rocket().SetPosition({0, lowest + c.above, Shaft::kPlayZ});
    rules->CheckObstacles();
    EXPECT_EQ(Score(), scoreBefore + c.passed) << c.above;
    EXPECT_NEAR(rocket->Speed(), speedBefore + 0.1f * c.passed, 1e-5f);
    ASSERT_EQ(rules->ActiveObstacles().size(), 4u) << "each pass stacks a new gate on top";
    EXPECT_FLOAT_EQ(ObstacleY(3), top + 4.0f * c.passed);
  }
  EXPECT_TRUE(scores.empty());
}

TEST_F(RocketTwistTest, PassedGatesGoOnceTheyLieFarBelowTheRocket) {
  for (int i = 0; i < 8; ++i) {
    // Half a unit above the lowest gate passes that one alone, as the next is 4 higher.
    Rocket().SetPosition({0, ObstacleY(0) + 0.5f, Shaft::kPlayZ});
    rules->CheckObstacles();
  }
  Step();
  // If no passed gate were removed, the count would be 13 (the pad, four ahead and eight passed),
  // over the bound of 10.
  int gates = 0;
  for (const GameObject* child : rules->Object().Children()) gates += child->Get<RocketTwist_Obstacle>() != nullptr;
  // The pad, the four ahead and those passed within sight.
  EXPECT_LE(gates, 1 + 4 + 5);
  EXPECT_EQ(Score(), 8);
}

TEST_F(RocketTwistTest, ACrashCutsTheDashShortAndEndsTheRunOnce) {
  DashUpFrom({0, 1, Shaft::kPlayZ});
  StepSeconds(0.5);
  // The end of a dash that hit nothing. It must outlast the crash below, since a continue puts the
  // rocket back there.
  const Vec3 safe = rocket->LastPos();
  EXPECT_NEAR(safe.y, 1 + Arrow::kDashLength, 1e-3f);

  HitTheFirstGate();
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores.front(), 0);
  EXPECT_FALSE(rocket->IsActive());
  EXPECT_FALSE(Rocket().IsActive()) << "the rocket is gone in the blast";
  EXPECT_EQ(rocket->LastPos(), safe) << "the dash that crashed keeps no place";
  Down(kThumb);
  Up();
  StepSeconds(1);
  EXPECT_EQ(scores.size(), 1u);
}

TEST_F(RocketTwistTest, ASlidingGateThatMovesIntoTheRestingRocketCrashesIt) {
  // Stacked from the second template only, the gates all slide.
  for (int i = 0; i < 30 && rules->ActiveObstacles()[1]->Name() != "SlidingGate"; ++i) {
    Rocket().SetPosition({0, ObstacleY(0) + 0.5f, Shaft::kPlayZ});
    rules->CheckObstacles();
  }
  const GameObject& gate = *rules->ActiveObstacles()[1];
  // The loop also stops after 30 passes, so this tells a sliding gate found from a search that
  // gave up.
  ASSERT_EQ(gate.Name(), "SlidingGate");
  // No tap follows: the rocket stays at the gate's height, and only the gate's own movement can
  // bring them together.
  Rocket().SetPosition({1, gate.Position().y, Shaft::kPlayZ});
  StepSeconds(3);
  EXPECT_EQ(scores.size(), 1u) << "the bars slide across the middle and meet the rocket";
}

TEST_F(RocketTwistTest, AContinueGoesBackToTheLastSafePlaceALittleSlowerButNotBelowAFloor) {
  rocket->SetSpeed(0.8f);
  // The help in play slows it further than a continue would.
  Press("JokerButton");
  Step();
  EXPECT_NEAR(rocket->Speed(), 0.4f, 1e-5f);
  HitTheFirstGate();
  ASSERT_EQ(scores.size(), 1u);
  ContinueAfterAnAd(0.5);
  EXPECT_TRUE(rocket->IsActive());
  EXPECT_TRUE(Rocket().IsActive());
  EXPECT_EQ(Rocket().LocalPosition(), Arrow::kStart) << "no dash was safe yet";
  // The floor works upwards here: the rocket crashed at 0.4 and goes on at 0.6, faster than
  // before.
  EXPECT_NEAR(rocket->Speed(), 0.6f, 1e-5f) << "0.4 less 0.5 is below the floor";
  EXPECT_EQ(rules->ActiveObstacles().size(), 8u) << "four more, stacked on those still ahead";
  // No gate was passed, so index 3 is still the old top one, and four more at 4 apart end 16 above
  // it.
  EXPECT_FLOAT_EQ(ObstacleY(7), ObstacleY(3) + 16);

  HitTheFirstGate();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores.back(), 0);
}

}  // namespace
}  // namespace zv::rocket_twist
