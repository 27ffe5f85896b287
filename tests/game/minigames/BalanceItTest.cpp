/*
 * Carries a tray under falling balls with a dragged finger, and checks the clock, the arrival of
 * balls, the end of a run and what a continue or the help does. A ball hangs, kinematic, until it
 * is let go, so counting kinematic bodies tells how many still wait. The first drag starts the
 * time. Balls are looked up in the scene at each call, because a continue replaces them.
 */
#include "engine/physics/Body.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/minigames/balance_it/BalanceIt_Controller.h"
#include "game/minigames/balance_it/BalanceIt_Markers.h"
#include "game/minigames/balance_it/Playroom.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv {
namespace {

using namespace balance_it;

class BalanceItTest : public MiniGameTest {
 protected:
  BalanceItTest() {
    Open(MiniGameTypes::BalanceIt);
    StepSeconds(1);
    tray = &Scene::Root().GetInChildren<BalanceIt_BalanceObject>()->Object();
  }

  std::vector<GameObject*> Balls() const {
    std::vector<GameObject*> balls;
    for (BalanceIt_Sphere* ball : Scene::Root().GetAllInChildren<BalanceIt_Sphere>()) balls.push_back(&ball->Object());
    return balls;
  }
  int Hanging() const {
    int count = 0;
    for (GameObject* ball : Balls()) count += ball->Get<Body3D>()->IsKinematic();
    return count;
  }
  void DropOnTheFloor(GameObject& ball) {
    // A hanging ball is kinematic and would stay where it is put, so it is released first. At x =
    // 8 it is clear of the tray and falls half a unit to the floor.
    ball.Get<Body3D>()->SetKinematic(false);
    ball.SetPosition({8, Playroom::kFloorY + 0.5f, 0});
    StepSeconds(0.5);
  }
  float Clock() const { return Scene::Root().GetInChildren<kit::LiveSeconds>()->Value(); }
  bool IsRolling() const { return SoundManager::IsPlaying(SoundTypes::BalanceIt_BallRolling); }

  GameObject* tray = nullptr;
};

TEST_F(BalanceItTest, TheFirstDragStartsTheClockAndCarriesTheTrayWithTheBallOnIt) {
  ASSERT_EQ(Hanging(), 1);
  const float start = tray->Position().x;
  Down({540, 1000});
  Move({600, 1000});
  StepSeconds(0.1);
  EXPECT_EQ(Hanging(), 0) << "the first ball was let go";
  EXPECT_GT(tray->Position().x, start) << "the same drag moved the tray";
  // 60 pixels of finger travel times 0.35 times 0.015 move the tray by 0.315 units.
  EXPECT_NEAR(tray->Position().x - start, 60 * 0.35f * 0.015f, 0.01f);
  EXPECT_TRUE(tray->Get<Body3D>()->IsKinematic());

  // Under the ball, and then steadily on: the ball rides along.
  GameObject& ball = *Balls().front();
  // Each 20 pixels move the tray by about 0.1, until it is nearly under the ball. The limit on x
  // ends the loop even if it never gets there.
  for (float x = 600; tray->Position().x < ball.Position().x - 0.02f && x < 1060; x += 20) {
    Move({x, 1000});
    Step();
  }
  // The second ball comes after 3 s and falls 1 s later; 4.2 s covers both.
  StepSeconds(4.2);
  EXPECT_EQ(Balls().size(), 2u) << "a second ball came after three seconds";
  EXPECT_EQ(Hanging(), 0) << "and fell a second after it came";
  EXPECT_GT(Clock(), 3.5f);
  Up();
}

TEST_F(BalanceItTest, OnlyTheFirstBallOnTheFloorEndsTheRunAndAContinueRestoresEveryBallWithTheTimeKept) {
  Down({540, 1000});
  // Just past the 3 s at which the second ball comes, so the run has two balls to lose and, later,
  // to restore.
  StepSeconds(3.2);
  Up();
  ASSERT_EQ(Balls().size(), 2u);
  DropOnTheFloor(*Balls()[0]);
  DropOnTheFloor(*Balls()[1]);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_NEAR(scores[0], 3.2f, 0.6f);
  EXPECT_FALSE(IsRolling());

  ContinueAfterAnAd(1);
  EXPECT_EQ(Balls().size(), 2u) << "as many balls as the run had, and the old ones gone";
  EXPECT_EQ(Hanging(), 2);
  Down({540, 1000});
  StepSeconds(1.5);
  EXPECT_EQ(Hanging(), 0);
  EXPECT_GT(Clock(), scores[0]);
  // Longer than the 3 s after which a fresh run brings its second ball, so an extra one would have
  // shown by now.
  StepSeconds(3);
  EXPECT_LE(Balls().size(), 2u) << "no new balls after a continue";

  DropOnTheFloor(*Balls()[0]);
  ASSERT_EQ(scores.size(), 2u);
  // The clock went on from the kept time, with more than 4 s added since the continue.
  EXPECT_GT(scores[1], scores[0] + 1);

  // The hub offers one continue a run; a second one still finds only the balls that it makes.
  game->JokerUsed.Raise(true);
  EXPECT_EQ(Balls().size(), 2u) << "the second continue's balls replaced the first's";
}

TEST_F(BalanceItTest, TheRollingIsHeardAgainAfterAContinue) {
  Down({540, 1000});
  ASSERT_TRUE(StepUntil([this] { return IsRolling(); }, 2)) << "the first ball lands on the tray";
  Up();
  DropOnTheFloor(*Balls()[0]);
  EXPECT_FALSE(IsRolling());
  ContinueAfterAnAd(1);
  // A continue makes new balls, so the tray is put under the first one for it to land on and roll.
  tray->SetPosition({Balls()[0]->Position().x, tray->Position().y, 0});
  Down({540, 1000});
  EXPECT_TRUE(StepUntil([this] { return IsRolling(); }, 2));
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(BalanceItTest, HelpInTheFirstSecondsRaisesTheWallsForTheWholeSevenAndAHalfSeconds) {
  GameObject& borders = *tray->Find("JokerBorders");
  // Raised with false, the event means help during the run; a continue raises it with true.
  game->JokerUsed.Raise(false);
  EXPECT_TRUE(borders.IsActive());
  StepSeconds(2);
  EXPECT_TRUE(borders.IsActive()) << "the time runs from the start";
  Down({540, 1000});
  // The 2 s before the drag do not count. From the drag, 7.3 s and then 7.7 s lie on either side
  // of the 7.5 s that the walls stay up.
  StepSeconds(7.3);
  EXPECT_TRUE(borders.IsActive());
  StepSeconds(0.4);
  EXPECT_FALSE(borders.IsActive());
  Up();
}

}  // namespace
}  // namespace zv
