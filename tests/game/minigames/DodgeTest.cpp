/*
 * Runs the dodging game with live physics: a tap starts the clock and the first level, a drag
 * steers the ball, and contact with an obstacle stops the clock and reports its time a second
 * later. To avoid waiting for chance meetings, the tests take obstacles from the levels, place
 * them on the ball or on each other and step physics to raise the contact. Tests about the
 * obstacles or levels switch off the ball's collider so that the run cannot end. Static areas are
 * built by hand, and need Initialize before they do anything.
 */
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/minigames/dodge/Dodge_GameplayManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv {
namespace {

using namespace dodge;
using Obstacle = Dodge_ObstacleController;

class DodgeTest : public MiniGameTest {
 protected:
  DodgeTest() {
    Open(MiniGameTypes::Dodge);
    // Lets the scene settle before the manager and the ball are looked up.
    StepSeconds(1);
    rules = Scene::Root().GetInChildren<Dodge_GameplayManager>();
    ball = &Scene::Root().GetInChildren<Dodge_CharacterController>()->Object();
  }

  void TapToStart() {
    Tap({540, 900});
    Step();
  }
  float Clock() const { return Scene::Root().GetInChildren<kit::LiveSeconds>()->Value(); }
  /// The obstacles of a kind in the level at `index`.
  std::vector<Obstacle*> OfLevel(int index, bool Obstacle::Settings::*kind) const {
    std::vector<Obstacle*> found;
    for (Obstacle* obstacle : rules->Levels()[index]->Obstacles()) {
      if (obstacle->GetSettings().*kind) found.push_back(obstacle);
    }
    return found;
  }
  /// Puts an obstacle on the ball, or on another obstacle, and lets physics see it.
  void PutOn(Obstacle& obstacle, const GameObject& place) {
    // Without the halt, the obstacle could carry its speed away from the place before the contact
    // is seen.
    obstacle.Object().Get<Body2D>()->Halt();
    obstacle.Object().SetPosition(place.Position());
    StepSeconds(0.05);
  }
  // A burst mine loses its collider at once but stays active for another second, so the collider
  // tells the burst and not the object's state.
  bool IsOut(const Obstacle& mine) const { return !mine.Object().Get<Collider>()->IsEnabled(); }
  /// A frame and its fill, with plain dots, on its own.
  Obstacle& AddArea(Obstacle::Settings settings) {
    GameObject& holder = Scene::Root().AddChild("Area");
    GameObject& dots = holder.AddChild("Dots");
    const auto dot = [](GameObject& parent, Vec3 at) -> GameObject& { return parent.AddChild("Dot", at); };
    return holder.Add<Obstacle>(
        settings, Obstacle::Parts{.staticParent = &dots, .dotPrefab = dot, .dotWithoutShadowPrefab = dot});
  }

  Dodge_GameplayManager* rules = nullptr;
  GameObject* ball = nullptr;
};

TEST_F(DodgeTest, TheFirstTapStartsTheClockAndTheFirstLevelAndADragSteersTheBall) {
  EXPECT_FALSE(rules->GameStarted());
  TapToStart();
  EXPECT_TRUE(rules->GameStarted());
  EXPECT_EQ(rules->CurrentLevel(), 1);
  const Vec3 start = ball->Position();
  Down({540, 900});
  // Ten moves of 20 pixels shift the aim by 180, and 180 * 1.2 / 108 makes 2 units for the ball.
  for (float x = 540; x <= 720; x += 20) {
    Move({x, 900});
    Step();
  }
  StepSeconds(0.5);
  EXPECT_NEAR(ball->Position().x - start.x, 180 * 1.2f / 108, 0.05f) << "the ball went where the aim went";
  Up();
  EXPECT_NEAR(Clock(), 0.7f, 0.1f);
}

TEST_F(DodgeTest, TwoContactsAtOnceEndTheRunOnceWithTheTimeOfTheContact) {
  TapToStart();
  StepSeconds(2);
  const std::vector<Obstacle*> bars = OfLevel(0, &Obstacle::Settings::isMovingStraight);
  ASSERT_GE(bars.size(), 2u);
  // The first bar is moved without a step, so physics meets both bars in the same one and the run
  // gets two contacts at once.
  bars[0]->Object().SetPosition(ball->Position());
  PutOn(*bars[1], *ball);
  const float contact = Clock();
  EXPECT_FALSE(rules->GameStarted()) << "the clock stopped at the contact";
  StepSeconds(0.9);
  EXPECT_TRUE(scores.empty()) << "the end waits a second";
  StepSeconds(0.2);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_NEAR(scores[0], contact, 0.02f);
  EXPECT_NEAR(scores[0], 2, 0.1f);
  StepSeconds(2);
  EXPECT_EQ(scores.size(), 1u) << "one run, one end";
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(DodgeTest, AShieldTakenBeforeTheTapCountsFromTheTapAndNothingMeetsTheBallUnderIt) {
  // Three seconds pass between the shield and the tap. Counted from here, its five seconds would
  // end two seconds after the tap, before the first contact below.
  game->JokerUsed.Raise(false);
  StepSeconds(3);
  TapToStart();
  // With the 0.05 s in PutOn the contact falls at about 4.75 s after the tap, just inside the
  // shield.
  StepSeconds(4.7);
  // The first mine comes in the fifth level; bring it here.
  Obstacle& mine = *OfLevel(4, &Obstacle::Settings::isHoming).front();
  // The fifth level has not started, so its object has to be made active and the mine initialized
  // by hand.
  mine.Object().Parent()->SetActive(true);
  mine.Initialize();
  PutOn(mine, *ball);
  EXPECT_TRUE(rules->GameStarted()) << "no crash under the shield";
  EXPECT_FALSE(IsOut(mine)) << "and the mine did not react";
  // Takes the mine off the ball before the shield ends, or the old overlap could end the run.
  // Initialize then brings it back for a second contact past the five seconds.
  mine.DestoryThis();
  StepSeconds(0.4);
  ASSERT_TRUE(rules->GameStarted());
  mine.Initialize();
  PutOn(mine, *ball);
  EXPECT_FALSE(rules->GameStarted()) << "five seconds after the tap, the shield is gone";
  EXPECT_TRUE(IsOut(mine)) << "a mine that meets the ball bursts";
}

TEST_F(DodgeTest, MinesThatMeetBurstTogetherWhileBlocksAndAreasAreUnaffected) {
  TapToStart();
  // The ball would otherwise meet the obstacles of the levels and end the run during the long
  // waits.
  ball->Get<Collider>()->SetEnabled(false);
  Dodge_LevelBase& level = *rules->Levels()[8];
  level.Object().SetActive(true);
  level.StartLevel();
  const std::vector<Obstacle*> mines = OfLevel(8, &Obstacle::Settings::isHoming);
  const std::vector<Obstacle*> bars = OfLevel(8, &Obstacle::Settings::isMovingStraight);
  ASSERT_EQ(mines.size(), 2u);
  StepSeconds(0.5);
  // One mine is moved onto the other, and both must lose their colliders, whichever of them was
  // moved.
  PutOn(*mines[0], mines[1]->Object());
  EXPECT_TRUE(IsOut(*mines[0]));
  EXPECT_TRUE(IsOut(*mines[1]));
  StepSeconds(1.1);
  EXPECT_FALSE(mines[0]->Object().IsActive()) << "a burst mine goes a second later";

  StepSeconds(1);
  const Obstacle& bar = *bars.front();
  PutOn(*bars.back(), bar.Object());
  EXPECT_TRUE(bar.Object().Get<Collider>()->IsEnabled()) << "blocks pass through each other";
  EXPECT_TRUE(bars.back()->Object().Get<Collider>()->IsEnabled());
}

TEST_F(DodgeTest, AFrameFillsOneStepAfterItsFillTimeWithAFillOfAtLeastADotAtAnySize) {
  struct Case {
    int across;
    int down;
    int dots;  ///< The corners and the rest of the frame, without the fill.
    float filledAfter;
  };
  constexpr float kFillTime = 1.2f;
  // The corners come at once and each further dot after a step; a frame with no further dots fills after one step.
  for (const Case c : {Case{6, 5, 22, kFillTime + kFillTime / 18}, Case{2, 2, 8, kFillTime + kFillTime / 4},
                       Case{1, 1, 4, kFillTime}, Case{3, 1, 8, kFillTime + kFillTime / 4}}) {
    SCOPED_TRACE(testing::Message() << c.across << " x " << c.down);
    Obstacle::Settings settings{.isStatic = true, .startingLocation = {1, -1}};
    settings.size = {c.across, c.down};
    settings.fillTime = kFillTime;
    settings.stayOnDuration = 1;
    Obstacle& area = AddArea(settings);
    GameObject* filled = nullptr;
    // Attached before Initialize, so that the fill cannot be missed. The handler writes to a local
    // of this pass, and the area is destroyed at the end of the pass.
    area.Filled.Add([&filled](GameObject& fill) { filled = &fill; });
    area.Initialize();
    Step();
    GameObject& dots = *area.Object().Find("Dots");
    EXPECT_EQ(dots.Children().size(), 4u) << "the corners come at once";
    StepSeconds(c.filledAfter - 0.05f);
    EXPECT_FALSE(filled);
    StepSeconds(0.1);
    ASSERT_TRUE(filled);
    // The fill is a child of the same holder, hence one more than the dots of the frame.
    EXPECT_EQ(dots.Children().size(), static_cast<size_t>(c.dots + 1));
    // Even the 1 x 1 frame must get a fill with a scale of at least 1 both ways.
    EXPECT_GE(filled->LocalScale().x, 1);
    EXPECT_GE(filled->LocalScale().y, 1);
    EXPECT_TRUE(filled->Get<Collider>()->IsTrigger());
    StepSeconds(settings.stayOnDuration + 0.05);
    EXPECT_FALSE(dots.IsActive()) << "the area goes after its time";
    area.Object().Destroy();
  }
}

TEST_F(DodgeTest, AnObstacleWithoutATypeLogsAndStaysAndAHiddenAreaBuildsNoFrame) {
  // None of the kind flags is set. The error is logged once the start delay of 0.2 s is over, not
  // by Initialize itself.
  Obstacle& typeless = AddArea({.startDelayInSeconds = 0.2f});
  typeless.Initialize();
  StepSeconds(0.3);
  EXPECT_EQ(CountLog(LogType::Error, "Select Type For Obstacle"), 1);
  EXPECT_TRUE(typeless.Object().Find("Dots")->Children().empty());

  Obstacle::Settings settings{.isStatic = true, .startDelayInSeconds = 0.2f};
  settings.size = {4, 4};
  Obstacle& hidden = AddArea(settings);
  hidden.Initialize();
  // Hidden before its start delay is over, the area loses the pending start. Showing it again does
  // not resume it, so two seconds later there is still no dot.
  hidden.Object().SetActive(false);
  StepSeconds(0.3);
  hidden.Object().SetActive(true);
  StepSeconds(2);
  EXPECT_TRUE(hidden.Object().Find("Dots")->Children().empty());
}

TEST_F(DodgeTest, AContinuePutsTheBallBackAndClearsTheLevelOfTheLossAtOnceWithTheTimeKept) {
  TapToStart();
  StepSeconds(1.5);
  const Vec3 start = ball->Position();
  Down({540, 900});
  // Moves the ball off its start, so that the return after the continue can be told from a ball
  // that stayed put.
  Move({700, 1000});
  StepSeconds(0.3);
  Up();
  Obstacle& bar = *OfLevel(0, &Obstacle::Settings::isMovingStraight).front();
  PutOn(bar, *ball);
  StepSeconds(1.2);
  ASSERT_EQ(scores.size(), 1u);

  // No time is allowed to pass after the continue, so the checks that follow see what it did at
  // once.
  ContinueAfterAnAd(0);
  EXPECT_LT(glm::distance(ball->Position(), start), 0.01f) << "back at the start at once";
  EXPECT_TRUE(ball->IsActiveInScene());
  EXPECT_FALSE(bar.Object().IsActive()) << "nothing of the lost level stands when the clock runs again";
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Clock(), scores[0]) << "the clock waits for the tap";
  EXPECT_EQ(rules->CurrentLevel(), 1);
  TapToStart();
  // The level of the loss is not played again; the tap goes on with the one after it.
  EXPECT_EQ(rules->CurrentLevel(), 2) << "the next level started";
  StepSeconds(1);
  EXPECT_GT(Clock(), scores[0] + 0.9f);

  // Index 1 is the second level, the one now running, so its bar can end the continued run.
  PutOn(*OfLevel(1, &Obstacle::Settings::isMovingStraight).front(), *ball);
  StepSeconds(1.2);
  ASSERT_EQ(scores.size(), 2u) << "the continued run ends again";
  EXPECT_GT(scores[1], scores[0] + 1);
}

TEST_F(DodgeTest, TheLevelsComeRoundInTurnAndAReplayedLevelStartsAfresh) {
  TapToStart();
  ball->Get<Collider>()->SetEnabled(false);
  const std::vector<Dodge_LevelBase*>& levels = rules->Levels();
  float cycle = 0;
  for (const Dodge_LevelBase* level : levels) cycle += static_cast<float>(level->SequenceTime());
  const GameObject& first = rules->Levels()[0]->Obstacles()[0]->Object();
  // Read one step after the start, while the first bar is still waiting to sweep.
  const Vec3 placed = first.Position();
  // Two full rounds plus half a second lands in the first level's third start. CurrentLevel()
  // keeps counting over the rounds, so with n levels it reads 2n + 1.
  StepSeconds(2 * cycle + 0.5f);
  EXPECT_EQ(rules->CurrentLevel(), 2 * static_cast<int>(levels.size()) + 1) << "one start a level, each time round";
  EXPECT_EQ(first.Position(), placed) << "the first bar waits at its place again";
  StepSeconds(1);
  EXPECT_NE(first.Position(), placed) << "and sweeps again";
  EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
}  // namespace zv
