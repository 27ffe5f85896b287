/*
 * Hits growing targets at their place on the screen and checks the score, the speed, the joker
 * marker and the end of a run. Nothing appears until a first tap starts the game, and a target
 * that grows out unhit ends the run. The tests therefore have to keep up with the targets: those
 * they do not need are hit or left to grow out on purpose. The list of collectables holds the
 * targets in play, with the newest at its back, and is empty after the end.
 */
#include "engine/animation/Tween.h"
#include "game/minigames/target_hitter/TargetHitter_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::target_hitter {
namespace {

constexpr Vec2 kMiddle{540, 960};

class TargetHitterTest : public MiniGameTest {
 protected:
  TargetHitterTest() {
    Open(MiniGameTypes::TargetHitter);
    rules = game->Object().GetInChildren<TargetHitter_Controller>();
    // Listens from before the start, so that the starting tap would be counted too if it were
    // taken for a wrong one.
    rules->WrongTapped.Add([this] { ++wrongTaps; });
  }

  void Start() {
    Tap(kMiddle);
    Step();
  }
  /// Waits for the next target to appear, and to grow enough to be seen.
  TargetHitter_Target& NextTarget() {
    const size_t before = rules->Collectables().size();
    // An EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(StepUntil([&] { return rules->Collectables().size() > before; }, 2));
    TargetHitter_Target& target = *rules->Collectables().back();
    // A target that has only just appeared is still tiny, so it is given time to grow before a
    // test taps it.
    StepUntil([&] { return target.Object().LocalScale().x > 0.4f; });
    return target;
  }
  void Hit(const GameObject& object) {
    Tap(ScreenPosition(object));
    Step();
  }
  void HitAll() {
    // Loops over a copy, as a hit can change the list of targets while the loop runs.
    for (TargetHitter_Target* target : std::vector(rules->Collectables())) Hit(target->Object());
  }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  float Multiplier() const { return game->Object().GetInChildren<Animator>()->GetFloat("Multiplier"); }
  /// Loses the run to the next target that grows out.
  void LoseOne() {
    const size_t before = scores.size();
    // The limit covers a whole growth and two seconds more for a target that has yet to appear.
    ASSERT_TRUE(StepUntil([&] { return scores.size() > before; }, TargetHitter_Target::kGrowTime + 2));
  }

  TargetHitter_Controller* rules = nullptr;
  int wrongTaps = 0;
};

TEST_F(TargetHitterTest, NothingAppearsBeforeTheStartAndEachHitScoresAndSpeedsTheTargetsUp) {
  StepSeconds(5);
  EXPECT_TRUE(rules->Collectables().empty());
  Start();
  EXPECT_EQ(wrongTaps, 0) << "the tap that starts is no wrong tap";
  for (int hits = 1; hits <= 3; ++hits) {
    Hit(NextTarget().Object());
    EXPECT_EQ(Score(), hits);
  }
  // Three hits at 0.03 each on a starting value of 1.
  EXPECT_FLOAT_EQ(Multiplier(), 1.09f);
  EXPECT_TRUE(scores.empty());
}

TEST_F(TargetHitterTest, AHitInTheLastInstantOfTheGrowthCountsAndATapBesideCostsNothing) {
  Start();
  TargetHitter_Target& target = NextTarget();
  ASSERT_TRUE(StepUntil([&] { return target.Object().LocalScale().x > 0.995f; }, 4));
  Hit(target.Object());
  EXPECT_EQ(Score(), 1);
  EXPECT_TRUE(scores.empty());

  // Clears the targets in play, so that none lies under the tap or grows out during the check.
  HitAll();
  Tap({60, 1500});
  Step();
  EXPECT_EQ(wrongTaps, 1);
  EXPECT_TRUE(scores.empty());
}

TEST_F(TargetHitterTest, TheFirstTargetThatGrowsOutEndsTheRunOnceAndClosesTheOthers) {
  Start();
  Hit(NextTarget().Object());
  // Leaves two targets growing, of which the older ends the run and the other has to close with
  // it.
  NextTarget();
  NextTarget();
  LoseOne();
  EXPECT_EQ(scores, std::vector<float>{1});
  EXPECT_TRUE(rules->Collectables().empty());
  StepSeconds(5);
  EXPECT_EQ(scores.size(), 1u);
  EXPECT_TRUE(game->Object().GetAllInChildren<TargetHitter_Target>().empty()) << "no target comes after the end";
}

TEST_F(TargetHitterTest, AStartBeforeAnEndListensForWrongTapsOnce) {
  Start();
  rules->StartGame();
  Tap({60, 1500});
  Step();
  // A second listener from the repeated start would make this 2.
  EXPECT_EQ(wrongTaps, 1);
}

TEST_F(TargetHitterTest, AJokerMarkerHitsItsTargetOnceAndLeavesWithIt) {
  Start();
  Press("JokerButton");
  TargetHitter_Target* marked = nullptr;
  // The targets without the help's marker are hit as they come, so that none grows out and ends the run.
  for (int hits = 0; !marked && hits < 30; ++hits) {
    ASSERT_TRUE(StepUntil([&] { return !rules->Collectables().empty(); }, 3));
    for (TargetHitter_Target* target : rules->Collectables()) {
      if (target->HasJoker()) marked = target;
    }
    // Hits the oldest target, the one nearest to growing out.
    if (!marked) Hit(rules->Collectables().front()->Object());
  }
  ASSERT_NE(marked, nullptr);
  GameObject& marker = marked->Joker().Object();
  // The marker starts on its target and comes off it after a while; only then can it be hit by
  // itself.
  StepSeconds(1.1);
  ASSERT_NE(marker.Parent(), &marked->Object()) << "the marker has left the growing target";
  const int before = Score();
  Hit(marker);
  // The step inside the first Hit has already started the closing, but the marker still exists and
  // can be tapped.
  Hit(marker);
  EXPECT_EQ(Score(), before + 1) << "a marker that is closing with its target is no second hit";
  // Becomes empty when the object is destroyed, which a plain reference could not show.
  const Ref<GameObject> gone(marker);
  StepSeconds(TargetHitter_Target::kCloseTime + 0.1);
  EXPECT_FALSE(gone);
}

TEST_F(TargetHitterTest, AContinueWaitsForTheRestartTargetAndTheNextMissEndsAgain) {
  Start();
  Hit(NextTarget().Object());
  Hit(NextTarget().Object());
  LoseOne();
  ContinueAfterAnAd(1);
  ASSERT_EQ(rules->Collectables().size(), 1u);
  GameObject& restart = rules->Collectables().front()->Object();
  StepSeconds(6);
  EXPECT_EQ(rules->Collectables().size(), 1u) << "the restart target neither grows out nor lets others come";
  Hit(restart);
  // The restart target scores like the others, and the 2 from before the continue are kept.
  EXPECT_EQ(Score(), 3);
  NextTarget();
  LoseOne();
  EXPECT_EQ(scores, (std::vector<float>{2, 3}));
}

}  // namespace
}  // namespace zv::target_hitter
