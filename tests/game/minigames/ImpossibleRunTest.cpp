#include "engine/storage/Preferences.h"
#include "game/kit/TimedShield.h"
#include "game/minigames/impossible_run/ImpossibleRun_Controller.h"
#include "game/minigames/impossible_run/ImpossibleRun_GamePlay.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::impossible_run {
namespace {

constexpr Vec2 kThumb{540, 700};
using Man = ImpossibleRun_Man;

class ImpossibleRunTest : public MiniGameTest {
 protected:
  ImpossibleRunTest() {
    Open(MiniGameTypes::ImpossibleRun);
    rules = game->Object().GetInChildren<ImpossibleRun_GamePlay>();
    runner = game->Object().GetInChildren<Man>();
    shield = game->Object().GetInChildren<kit::TimedShield>();
  }

  void Tap() {
    Down(kThumb);
    Up();
    Step();
  }

  /// The next hurdle's middle, ahead of the runner.
  float NextHurdle() const {
    for (const GameObject* hurdle : rules->Hurdles()) {
      if (hurdle->LocalPosition().x > runner->Distance()) return hurdle->LocalPosition().x;
    }
    return 0;
  }

  /// Runs on, kept clear of the hurdles.
  void RunClearOfHurdles(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      runner->Object().SetLocalX(NextHurdle() - 5);
      Step();
    }
  }

  /// Runs on without a jump until the runner has met the next hurdle.
  void RunIntoTheNextHurdle() {
    ASSERT_TRUE(StepUntil([this] { return runner->HasEnded(); }, 10));
  }

  ImpossibleRun_GamePlay* rules = nullptr;
  Man* runner = nullptr;
  kit::TimedShield* shield = nullptr;
};

TEST(ImpossibleRunRules, TheSpeedNeverFallsBelowThreeAndTheJumpFollowsIt) {
  EXPECT_FLOAT_EQ(Man::ChangedSpeed(3.5f, -1), 3);
  EXPECT_FLOAT_EQ(Man::ChangedSpeed(3, 1.99f), 4.99f);
  EXPECT_FLOAT_EQ(Man::ChangedSpeed(6, -1), 5);
  struct Case {
    float speed;
    float jumpTime;
  };
  for (const Case c : {Case{3, 0.52f}, Case{5, 0.45f}, Case{8.7f, 0.3205f}, Case{8.72f, 0.25f}, Case{20, 0.25f}}) {
    EXPECT_NEAR(Man::JumpTimeFor(c.speed), c.jumpTime, 1e-4f) << c.speed;
  }
}

TEST_F(ImpossibleRunTest, HurdlesLieSevenAndAHalfApartFromSixAheadAndGoOnPastTheHundredAndFiftieth) {
  ASSERT_FALSE(rules->Hurdles().empty());
  EXPECT_FLOAT_EQ(rules->Hurdles()[0]->LocalPosition().x, 6);
  EXPECT_FLOAT_EQ(rules->Hurdles()[1]->LocalPosition().x, 13.5f);
  // Far past the last of the 150 that a track once had.
  runner->Object().SetLocalX(1200);
  Step();
  EXPECT_GT(NextHurdle(), 1200);
  EXPECT_FLOAT_EQ(std::fmod(NextHurdle() - 6, 7.5f), 0);
  EXPECT_LT(rules->Hurdles().size(), 10u) << "those behind are taken up";
}

TEST_F(ImpossibleRunTest, ATapDuringAJumpDoesNothingAndAJumpLastsTwiceItsTime) {
  Tap();  // off
  StepSeconds(0.5);
  Tap();
  ASSERT_TRUE(runner->IsJumping());
  const float jumpTime = runner->JumpTime();
  StepSeconds(jumpTime);
  Tap();
  StepSeconds(jumpTime - 0.1);
  EXPECT_TRUE(runner->IsJumping());
  StepSeconds(0.15);
  EXPECT_FALSE(runner->IsJumping()) << "the tap in mid-air started no second jump";
}

TEST_F(ImpossibleRunTest, TheJumpTimeFollowsTheSpeedOfThreeSecondsBefore) {
  Tap();
  RunClearOfHurdles(1.05);  // up to speed, and the first change
  const float firstChange = runner->RunSpeed();
  EXPECT_GE(firstChange, 3);
  RunClearOfHurdles(2.9);
  EXPECT_FLOAT_EQ(runner->JumpTime(), 0.45f) << "not yet";
  RunClearOfHurdles(0.1);
  EXPECT_FLOAT_EQ(runner->JumpTime(), Man::JumpTimeFor(firstChange));
}

TEST_F(ImpossibleRunTest, AFallSlowsTheRunnerForASecondAndEndsWithTheDistanceOnce) {
  int falls = 0;
  runner->Fell.Add(&runner->Object(), [&falls] { ++falls; });
  Tap();
  RunIntoTheNextHurdle();
  const float atTheFall = runner->Distance();
  EXPECT_TRUE(scores.empty());
  // It slides on through the next hurdle too, which is no second fall.
  runner->Object().SetLocalX(NextHurdle() - 0.3f);
  StepSeconds(1.2);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(falls, 1);
  EXPECT_GT(scores[0], atTheFall);
  EXPECT_NEAR(scores[0], runner->Distance(), 0.01f);
  Tap();
  StepSeconds(1);
  EXPECT_NEAR(runner->Distance(), scores[0], 0.01f) << "taps after the fall neither jump nor run";
  EXPECT_FALSE(runner->IsJumping());
}

TEST_F(ImpossibleRunTest, TheShieldTakenBeforeTheStartLetsHurdlesPassForFiveSecondsOfRunning) {
  Press("JokerButton");
  StepSeconds(3);
  EXPECT_TRUE(shield->IsUp()) << "it counts from the first tap";
  Tap();
  StepSeconds(4.8);
  EXPECT_TRUE(shield->IsUp());
  EXPECT_FALSE(runner->HasEnded()) << "it ran through the hurdles";
  EXPECT_GT(runner->Distance(), 6.5f);
  StepSeconds(0.3);
  EXPECT_FALSE(shield->IsUp());
  RunIntoTheNextHurdle();
}

TEST_F(ImpossibleRunTest, AContinueSoonAfterAFallWaitsForATapAndChangesSpeedOnlyEveryThreeSeconds) {
  Tap();
  RunIntoTheNextHurdle();
  StepSeconds(1.1);
  ASSERT_EQ(scores.size(), 1u);
  ContinueAfterAnAd(0.2);
  EXPECT_FLOAT_EQ(runner->RunSpeed(), 3);
  const float stoppedAt = runner->Distance();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(runner->Distance(), stoppedAt) << "it waits for a tap";

  Tap();
  // Out of the way of hurdles, to count the changes of speed once it is up to speed.
  RunClearOfHurdles(1.1);
  int changes = 0;
  for (int second = 0; second < 9; ++second) {
    const float speed = runner->RunSpeed();
    RunClearOfHurdles(1);
    changes += runner->RunSpeed() != speed;
  }
  // At 4, 7 and 10 s after the tap; a second chain would change it in other seconds too.
  EXPECT_LE(changes, 3);
  EXPECT_EQ(scores.size(), 1u);
}

/// The race that the game carries besides, lined up through its controller.
class ImpossibleRunSprintTest : public ImpossibleRunTest {
 protected:
  ImpossibleRunSprintTest() : race(*game->Object().GetInChildren<ImpossibleRun_Controller>()) {}

  /// Taps quickly for a second to get going, then every `frames` frames until the race ends (with 0, only once); gives
  /// how it ended.
  std::string RaceTappingEvery(int frames) {
    race.RestartLevel();
    Step();
    Tap();
    for (int frame = 1; race.IsRacing() && frame < 60 * 60; ++frame) {
      if (frames > 0 && frame % (frame < 60 ? 8 : frames) == 0) {
        Tap();
      } else {
        Step();
      }
    }
    Step();
    for (const char* end : {"StaminaFinished", "TooSlow", "TooFast", "HandredYard"}) {
      if (Find(end)) return end;
    }
    return "none";
  }

  ImpossibleRun_Controller& race;
};

TEST_F(ImpossibleRunSprintTest, ARaceEndsAsItsTapsDeserveAndItsBestDistanceIsTheScoreTwoSecondsLater) {
  struct Case {
    int frames;
    const char* end;
  };
  float best = 0;
  for (const Case c : {Case{0, "TooSlow"}, Case{4, "StaminaFinished"}, Case{9, "TooFast"}, Case{19, "HandredYard"}}) {
    EXPECT_EQ(RaceTappingEvery(c.frames), c.end) << "a tap every " << c.frames << " frames";
    best = std::max(best, race.Character().Distance());
  }
  EXPECT_GE(best, ImpossibleRun_Controller::kRaceLength);
  EXPECT_EQ(race.Best(), best);
  EXPECT_FALSE(Find("Runner")) << "the hurdles' runner made way";
  // Two seconds after the last race, the best of them all; each earlier one was lined up again in time.
  StepSeconds(1.5);
  EXPECT_TRUE(scores.empty());
  StepSeconds(1);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0], best);
}

TEST_F(ImpossibleRunSprintTest, TheTutorialShowsItsTwoStepsUntilARaceHasEnded) {
  race.RestartLevel();
  StepSeconds(1);
  EXPECT_TRUE(Find("TutorialTap"));
  EXPECT_EQ(race.Character().Distance(), 0) << "the race waits at the line for the first tap";
  EXPECT_TRUE(race.IsRacing());
  for (int tap = 0; tap < 7; ++tap) {
    Tap();
    StepSeconds(0.3);
  }
  EXPECT_FALSE(Find("TutorialTap"));
  EXPECT_TRUE(Find("TutorialBars"));
  ASSERT_TRUE(StepUntil([this] { return !race.IsRacing(); }, 5)) << "with no more taps, it slows too much";
  EXPECT_FALSE(Find("TutorialBars"));
  EXPECT_EQ(Preferences::GetInt(ImpossibleRun_Controller::kTutorialKey), 1);
  race.RestartLevel();
  Step();
  EXPECT_FALSE(Find("TutorialTap"));
}

}  // namespace
}  // namespace zv::impossible_run
