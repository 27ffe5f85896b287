/*
 * Plays the daily challenge through its screens, from the menu to the stages, the prize and the
 * next day's package. The helpers open the daily screen, start a stage and wait for the return,
 * closing ads that come between. The long test is one story whose steps depend on each other: the
 * passed stages unlock the prize, and the time since booting decides when the package changes. The
 * short one checks the reduced targets of test mode.
 */
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "tests/game/drawing/CircleTest.h"
#include "tools/autoplay/Player.h"

namespace zv::daily {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class DailyTest : public CircleTest {
 protected:
  static DailyChallenges_Data& Daily() { return GameDataManager::GameData().dailyChallenges; }
  static int Jokers() { return GameDataManager::GameData().GetAvailableJokerCount(); }

  // Waits for the back button to be pressable as well as for the stages to exist, so that the
  // screen has finished opening before a test touches it.
  void OpenDaily() {
    Press("DailyButton");
    ASSERT_TRUE(StepUntil([this] { return IsPressable("Sheet/Content/BackButton") && Find("Stages"); }));
  }

  /// Starts a stage from the daily screen, past any ad.
  void StartStage(int index) {
    Press("Stage" + std::to_string(index));
    ASSERT_TRUE(StepUntil([this] { return Find("DailyTarget"); }));
    Step(2);
  }

  // An ad may or may not come, so the wait is kept short and running out of it is no failure.
  void DismissAnyAd() {
    if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 1)) Press("CloseAdButton");
  }

  bool IsBackOnDailyScreen() {
    // Ads are closed inside the condition because one can appear at any moment of the way back and
    // would cover the button that is waited for.
    return StepUntil([this] {
      DismissAnyAd();
      return IsPressable("Sheet/Content/BackButton") && Find("Stages");
    });
  }
};

TEST_F(DailyTest, ADayIsFailedRetriedPassedAndPaidOnceAndTheNextPackageComesADayAfterInstalling) {
  BootToMenu();
  OpenDaily();
  EXPECT_EQ(TextOf("Stage0/Face/Target"), "Target 85%");
  EXPECT_EQ(TextOf("Stage1/Face/Target"), "Target 200 msec");
  EXPECT_EQ(TextOf("Timer/TimerCount"), "New stages in 23 h 59 min");
  EXPECT_TRUE(Find("PrizeInfo"));

  StartStage(0);
  EXPECT_EQ(TextOf("DailyTarget"), "85%");
  // The target is 85%, so a circle meant to score about 70 misses it and the later one of about 97
  // passes.
  Drag(Circle(70));
  ASSERT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  EXPECT_TRUE(Shows("NOT THIS TIME"));
  ASSERT_EQ(analytics.Take("GD_ChallengeStageComplete").at(0).At("IsSuccess"), false);
  Press("RetryButton");
  DismissAnyAd();
  // The target's label alone could still belong to the failed run; the missing result panel shows
  // that the new one has begun.
  ASSERT_TRUE(StepUntil([this] { return Find("DailyTarget") && !Find("DailyResult"); }));
  Step(2);
  Drag(Circle(97));
  ASSERT_TRUE(StepUntil([this] { return Shows("STAGE PASSED"); }, 2));
  ASSERT_TRUE(IsBackOnDailyScreen());
  EXPECT_EQ(TextOf("Stage0/Face/Target"), "Passed");
  EXPECT_FALSE(IsPressable("Stage0"));

  // Playing the last stage before the middle one makes the record "021", the order of passing
  // rather than of the screen.
  for (const int stage : {2, 1}) {
    StartStage(stage);
    ASSERT_TRUE(autoplay::Player(*this, autoplay::kCareful, 1).PlayRun());
    ASSERT_TRUE(IsBackOnDailyScreen()) << stage;
  }
  EXPECT_EQ(Daily().ReturnTodaysCompletedTasks(), "021");
  // A retry starts from the hub, not from the screen.
  EXPECT_EQ(analytics.Take("GD_ChallengeStageStarted").size(), 3u);

  // However fast the prize is pressed, it pays one joker.
  const int jokers = Jokers();
  // The place is looked up once, since the button may be gone after the first tap while the
  // remaining taps must still land there.
  const Vec2 prize = ScreenPosition(Get("CollectButton"));
  for (int press = 0; press < 4; ++press) Tap(prize);
  // Collecting leads back to the menu's home, so its Play button marks the end of the payment
  // before anything is counted.
  ASSERT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); }));
  EXPECT_EQ(Jokers(), jokers + 1);
  EXPECT_EQ(GameDataManager::GameData().DailyCollectedCount(), 1);
  EXPECT_EQ(analytics.Take("GD_IsChallengeKeyEarned").size(), 1u);

  // The same package until a whole day has passed since the install, across restarts.
  SkipTime(hours(23) + minutes(30));
  // The restart makes the screen build itself from the saved record. Little time has been spent
  // playing, so the first day is not over yet.
  Restart();
  autoplay::ReachMenu(*this);
  OpenDaily();
  EXPECT_EQ(TextOf("Stage0/Face/Name"), "Circle");
  EXPECT_TRUE(Shows("Hint collected!"));
  EXPECT_FALSE(Find("CollectButton"));

  // 23 h 30 min and 30 min make the whole day, and the time spent playing comes on top, so the
  // next package is due.
  SkipTime(minutes(30));
  Restart();
  autoplay::ReachMenu(*this);
  OpenDaily();
  EXPECT_EQ(TextOf("Stage0/Face/Name"), "Square");
  EXPECT_TRUE(IsPressable("Stage0"));
  EXPECT_EQ(Daily().ReturnTodaysCompletedTasks(), "");
  EXPECT_EQ(Daily().LastDayUserPlaysChallenge(), 1);
  EXPECT_TRUE(Shows("Pass all three"));
}

TEST_F(DailyTest, InTestModeTheTargetsAreATenthAndTheStageIsJudgedAgainstThat) {
  BootToMenu();
  // Set after booting but before the daily screen opens, so that its labels and the saved targets
  // are made with it: 85 / 10 = 8.5.
  GameConfig::Options().isTestMode = true;
  OpenDaily();
  EXPECT_EQ(TextOf("Stage0/Face/Target"), "Target 8.5%");
  EXPECT_FLOAT_EQ(Daily().GetTargetScoreOfTargetChallenge(0), 8.5f);
  StartStage(0);
  EXPECT_EQ(TextOf("DailyTarget"), "8.5%");
}

}  // namespace
}  // namespace zv::daily
