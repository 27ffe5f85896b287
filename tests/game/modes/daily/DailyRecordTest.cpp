/*
 * Drives the saved daily-challenge record and its package reader directly, with no screen, by
 * moving the game's clock and reading the record's answers. The fixture boots the game and runs a
 * frame, so an install time exists before a test starts; from then on a test passes time, calls
 * CalculateTheTime and checks day, package and stages. Some tests write the stored preferences
 * themselves to imitate older or damaged saves. The last two read packages, one from inline JSON
 * and one from the shipped set.
 */
#include "engine/storage/Preferences.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/modes/daily/DayPackage.h"
#include "tests/game/GameTest.h"

namespace zv::daily {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

/// The record on its own, on a game installed at 09:00.
class DailyRecordTest : public GameTest {
 protected:
  void SetUp() override {
    BootGame();
    Step();
  }
  static DailyChallenges_Data& Daily() { return GameDataManager::GameData().dailyChallenges; }
  // Runs a frame after the jump, so that the game has lived through the new time before the record
  // is asked.
  void PassTime(std::chrono::duration<double> time) {
    SkipTime(time);
    Step();
  }
};

TEST_F(DailyRecordTest, ADayChangesAWholeDayAfterTheInstallAndResetsOnlyThen) {
  Daily().OneMoreTaskCompleted(1);
  Daily().PrizeCollected();
  // This span crosses midnight, as the install was at 09:00, yet nothing may reset: the day is
  // counted from the install and is still a minute short.
  PassTime(hours(23) + minutes(59));
  Daily().CalculateTheTime();
  EXPECT_EQ(Daily().CompletedDayIndex(), 0);
  EXPECT_EQ(Daily().ReturnTodaysCompletedTasks(), "1");

  PassTime(minutes(1));
  Daily().CalculateTheTime();
  EXPECT_EQ(Daily().LastDayUserPlaysChallenge(), 1);
  EXPECT_EQ(Daily().CompletedDayIndex(), 1);
  EXPECT_EQ(Daily().ReturnTodaysCompletedTasks(), "");
  EXPECT_FALSE(Daily().TodaysPrizeCollected());

  // A week away is one package further, not seven.
  PassTime(hours(24 * 7));
  // The second call checks that recalculating within a day moves nothing. The day number follows
  // the clock, 1 + 7 = 8, while the package index rises by one per day change that is noticed,
  // from 1 to 2.
  Daily().CalculateTheTime();
  Daily().CalculateTheTime();
  EXPECT_EQ(Daily().LastDayUserPlaysChallenge(), 8);
  EXPECT_EQ(Daily().CompletedDayIndex(), 2);
}

TEST_F(DailyRecordTest, TheCountdownShowsWhatIsLeftOfTheDay) {
  // The text drops seconds and never shows 60 minutes. After 5 h 30 min, 18 h 30 min remain, but
  // after exactly 5 h the text is 18 h 59 min, not 19 h. The last case shows that only the part of
  // the current day counts, however many days have gone by.
  const struct {
    minutes elapsed;
    const char* text;
  } cases[] = {{minutes(0), "23 h 59 min"},
               {hours(5) + minutes(30), "18 h 30 min"},
               {hours(5), "18 h 59 min"},
               {hours(24 * 3 + 23) + minutes(59), "0 h 1 min"}};
  minutes passed(0);
  for (const auto& test : cases) {
    // The table gives times since the start, so only the difference is passed on. For the third
    // case it is negative, 300 - 330 = -30 minutes, which turns the clock back.
    PassTime(test.elapsed - passed);
    passed = test.elapsed;
    EXPECT_EQ(Daily().TimeUntilNextDay(), test.text) << test.elapsed.count();
  }
}

TEST_F(DailyRecordTest, AStagePassedTwiceCountsOnceSoThePrizeStaysReachable) {
  // Stages are kept in the order they were first passed, so 2, 0, 0, 2, 1 is stored as "201".
  for (const int stage : {2, 0, 0, 2, 1}) Daily().OneMoreTaskCompleted(stage);
  EXPECT_EQ(Daily().ReturnTodaysCompletedTasks(), "201");
  EXPECT_TRUE(Daily().IsPrizeButtonAvailable());
  Daily().PrizeCollected();
  EXPECT_FALSE(Daily().IsPrizeButtonAvailable());

  // A save that recorded a stage twice still earns its prize.
  Preferences::SetString("C_CI", "0012");
  // Undoes the PrizeCollected above, which would otherwise keep the button away. The four digits
  // just stored hold three different stages, so a check for a length of exactly three would refuse
  // this save.
  Preferences::SetInt("C_PC", 0);
  EXPECT_TRUE(Daily().IsPrizeButtonAvailable());
}

TEST_F(DailyRecordTest, TheInstallTimeIsKeptAcrossRestartsAndSetAnewWhenItCannotBeRead) {
  const std::string stamp = Preferences::GetString("C_IT");
  const std::optional<DateTime> installed = DailyChallenges_Data::DecodeInstallTime(stamp);
  ASSERT_TRUE(installed);
  EXPECT_LT(*installed - options.now, std::chrono::seconds(1));
  EXPECT_EQ(stamp.front(), '-');  // The mark of a local clock is the sign bit.

  // More than a day passes, so the stamp must survive both a restart and a change of day.
  PassTime(hours(30));
  Restart();
  Step();
  EXPECT_EQ(Preferences::GetString("C_IT"), stamp);

  // Covers text that is no number, a number with a letter behind it, and the largest value a
  // signed 64-bit integer can hold, which is well formed but still not accepted.
  for (const char* damaged : {"", "yesterday", "12a", "9223372036854775807"}) {
    Preferences::SetString("C_IT", damaged);
    Restart();
    Step();
    // An elapsed time near zero shows that the count began again at the restart, and the next
    // check that the new stamp was also stored in readable form.
    EXPECT_LT(Daily().ReturnElapsedTime(), std::chrono::seconds(1)) << damaged;
    EXPECT_TRUE(DailyChallenges_Data::DecodeInstallTime(Preferences::GetString("C_IT"))) << damaged;
  }
}

// A package takes the first three usable stages. Day one passes over both unknown names and stops
// before DrawStar. Day two has only DrawCircle left, since its Slice lacks a target, and is
// dropped like the plain string. Day four passes over the numeric game name and still has three.
TEST_F(DailyRecordTest, PackagesPassOverGamesTheCatalogueLacksAndDropDaysThatFallShort) {
  const std::vector<DayPackage> packages = ReadDayPackages(R"([
    {"stages": [{"game": "ChallengeModeDrawACircle", "target": 5}, {"game": "DrawCircle", "target": 80},
                {"game": "TapOnTime", "target": 150}, {"game": "ChallengeModeDrawACircle", "target": 3},
                {"game": "Slice", "target": 85}, {"game": "DrawStar", "target": 70}]},
    {"stages": [{"game": "DrawCircle", "target": 80}, {"game": "ChallengeModeDrawACircle", "target": 5}, {"game": "Slice"}]},
    "not a day",
    {"stages": [{"game": "FindCenter", "target": 80}, {"game": 7, "target": 1},
                {"game": "DrawSquare", "target": 88}, {"game": "SpikeBounce", "target": 6}]}
  ])");
  ASSERT_EQ(packages.size(), 2u);
  std::vector<MiniGameTypes> first;
  for (const StageDefinition& stage : packages[0]._stageDefinition) first.push_back(stage.MiniGame);
  EXPECT_THAT(first, testing::ElementsAre(MiniGameTypes::DrawCircle, MiniGameTypes::TapOnTime, MiniGameTypes::Slice));
  // Index 1 is the fourth entry of the JSON, because the two before it were dropped. Its third
  // stage is SpikeBounce, which moves up past the entry that could not be read.
  EXPECT_EQ(packages[1]._stageDefinition[2].scoreToBeBeat, 6);
  EXPECT_EQ(FormatTarget(MiniGameTypes::DrawCircle, 80), "80%");
  EXPECT_EQ(FormatTarget(MiniGameTypes::TapOnTime, 0.35f), "0.35 msec");
}

TEST_F(DailyRecordTest, EveryShippedPackageIsPlayable) {
  const std::vector<DayPackage> packages = LoadDayPackages();
  EXPECT_GE(packages.size(), 14u);
  for (const DayPackage& package : packages) {
    for (const StageDefinition& stage : package._stageDefinition) {
      const ScoreTable& table = Catalogue::ScoreTableOf(stage.MiniGame);
      // Past the worst end, and no harder than the last trophy, in whichever direction the table ranks.
      const float worst = table.minScoreOnTable;
      const float hardest = table.trophyThresholds.back();
      const float target = stage.scoreToBeBeat;
      // The order of the two ends tells which way the table ranks. With ends 0 and 95, a target of
      // 80 or 95 fits and 0 does not; with ends 1000 and 100, a target of 200 or 100 fits and 1000
      // does not.
      const bool isBetween =
          worst < hardest ? worst < target && target <= hardest : hardest <= target && target < worst;
      EXPECT_TRUE(isBetween) << ToString(stage.MiniGame) << " " << target;
    }
  }
}

}  // namespace
}  // namespace zv::daily
