/*
 * Drops bombs and taps them away or lets them land, to check when a landing counts, how the pace
 * changes and what a continue resets. The spawner's Targets holds the bombs in play, with the
 * oldest in front, while the controller knows whether the game is counting and whether it is over.
 * Landings count only from kCountingDelay after a first defuse, so most tests begin with
 * DefuseNext and a wait slightly longer than that.
 */
#include "game/minigames/air_catch/AirCatch_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::air_catch {
namespace {

class AirCatchTest : public MiniGameTest {
 protected:
  AirCatchTest() {
    Open(MiniGameTypes::AirCatch);
    spawner = game->Object().GetInChildren<AirCatch_TargetController>();
    rules = game->Object().GetInChildren<AirCatch_Controller>();
  }

  void Defuse(const AirCatch_Target& bomb) {
    // Aims at where the bomb is on the screen now, as it moves from frame to frame; the step then
    // lets the tap take effect.
    Tap(ScreenPosition(bomb.Object()));
    Step();
  }
  /// Defuses the oldest bomb once one is in sight.
  void DefuseNext() {
    ASSERT_TRUE(StepUntil([&] { return !spawner->Targets.empty(); }, 3));
    Defuse(*spawner->Targets.front());
  }
  /// Lets the bombs land until one ends the run.
  void LetOneLand() {
    // Compares with the count at the call, so it also works in a continued run, when `scores`
    // already has an entry.
    const size_t before = scores.size();
    ASSERT_TRUE(StepUntil([&] { return scores.size() > before; }, 10));
  }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }

  AirCatch_TargetController* spawner = nullptr;
  AirCatch_Controller* rules = nullptr;
};

TEST_F(AirCatchTest, BombsThatLandBeforeTheGameCountsAreOnlyClosed) {
  EXPECT_EQ(spawner->Targets.size(), 1u) << "the first bomb drops as the game shows";
  StepSeconds(10);
  EXPECT_TRUE(scores.empty());
  EXPECT_FLOAT_EQ(spawner->TimeBetweenTargets(), 1.5f) << "the pace holds while nothing counts";

  DefuseNext();
  EXPECT_EQ(Score(), 1);
  // Checks the delay from both sides: 0.1 s before its end nothing counts yet, and 0.2 s later,
  // 0.1 s past it, the game has started.
  StepSeconds(AirCatch_Controller::kCountingDelay - 0.1);
  EXPECT_FALSE(rules->GameStarted());
  EXPECT_TRUE(scores.empty());
  StepSeconds(0.2);
  EXPECT_TRUE(rules->GameStarted());
}

TEST_F(AirCatchTest, WhileCountingEachBombTightensThePaceToItsFloor) {
  DefuseNext();
  StepSeconds(AirCatch_Controller::kCountingDelay + 0.1);
  std::vector<float> waits{spawner->TimeBetweenTargets()};
  while (waits.size() < 16) {
    const size_t count = spawner->Targets.size();
    ASSERT_TRUE(StepUntil([&] { return spawner->Targets.size() != count; }, 2));
    // The count also changes when a bomb goes, so only a growth, meaning a new bomb, adds a wait
    // to the list.
    if (spawner->Targets.size() > count) waits.push_back(spawner->TimeBetweenTargets());
    // Loops over a copy, because defusing changes Targets.
    for (AirCatch_Target* bomb : std::vector(spawner->Targets)) Defuse(*bomb);
  }
  EXPECT_NEAR(waits[1], 1.4f, 1e-4f);
  EXPECT_NEAR(waits[2], 1.3f, 1e-4f);
  // From 1.5 in steps of 0.1, twelve bombs lead down to 0.3. Sixteen entries hold fifteen steps,
  // so the last ones must show the floor holding.
  EXPECT_NEAR(waits.back(), 0.3f, 0.05f) << "it settles at about 0.3 s";
  EXPECT_NEAR(spawner->MoveTime(), 2, 0.1f);
}

TEST_F(AirCatchTest, TheFirstCountedLandingEndsTheRunOnceAndNothingScoresAfterIt) {
  DefuseNext();
  StepSeconds(AirCatch_Controller::kCountingDelay + 0.1);
  // Catches the moment between the landing that ends the run and the posting of its score, when
  // bombs can still be tapped.
  ASSERT_TRUE(StepUntil([&] { return scores.empty() && rules->IsOver(); }, 10));
  const int score = Score();
  ASSERT_TRUE(StepUntil([&] { return !spawner->Targets.empty(); }, 2));
  Defuse(*spawner->Targets.front());
  EXPECT_EQ(Score(), score) << "a bomb defused in the explosion's moment does not count";
  LetOneLand();
  StepSeconds(8);
  EXPECT_EQ(scores, std::vector<float>{static_cast<float>(score)});
}

TEST_F(AirCatchTest, TheTurretShootsTheOldestBombEveryTwoSecondsAndNeverScoresABombTwice) {
  Press("JokerButton");
  StepSeconds(0.6);
  DefuseNext();
  ASSERT_TRUE(StepUntil([&] { return Find("Bullet"); }, 3)) << "the turret fires 2 s after the next defuse";
  // The bullet is already in flight and its bomb is then tapped by hand, so the two hits must add
  // 1 together, not 2.
  const int before = Score();
  Defuse(*spawner->Targets.front());
  StepSeconds(AirCatch_Joker::kBulletTime + 0.1);
  EXPECT_EQ(Score(), before + 1) << "the bullet reaches a bomb already defused by hand";

  ASSERT_TRUE(StepUntil([&] { return Find("Bullet"); }, 3));
  StepSeconds(AirCatch_Joker::kBulletTime + 0.1);
  EXPECT_EQ(Score(), before + 2) << "the turret's shot scores like a tap";
}

TEST_F(AirCatchTest, AContinueEmptiesTheSkySlowsThePaceAndWaitsForADefuseBeforeCounting) {
  DefuseNext();
  StepSeconds(AirCatch_Controller::kCountingDelay + 0.1);
  LetOneLand();
  // Read after the run has ended, as the values that the continue then eases: 0.5 s more between
  // bombs and 1 s more to fall.
  const float wait = spawner->TimeBetweenTargets();
  const float fall = spawner->MoveTime();
  ContinueAfterAnAd(0);
  EXPECT_TRUE(spawner->Targets.empty());
  EXPECT_FLOAT_EQ(spawner->TimeBetweenTargets(), wait + 0.5f);
  EXPECT_FLOAT_EQ(spawner->MoveTime(), fall + 1);
  StepSeconds(10);
  EXPECT_EQ(scores.size(), 1u) << "landings before the next defuse are closed";
  DefuseNext();
  StepSeconds(AirCatch_Controller::kCountingDelay + 0.1);
  LetOneLand();
  EXPECT_EQ(scores.size(), 2u);
  // The score is carried over, and the defuse above adds at least one to it.
  EXPECT_GE(scores[1], scores[0] + 1);
}

}  // namespace
}  // namespace zv::air_catch
