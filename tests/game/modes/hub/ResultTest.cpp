/*
 * Reports scores to the hub and checks the result it makes of them: which score is the best, what
 * is shown, saved and sent, and where a daily stage leads. Normal runs compare with the saved best
 * in the direction of the game, while daily stages compare with a target and leave that best
 * alone. Reports normally count once per run, and a continue opens the run to another. Most tests
 * use an empty scene and read labels by name.
 */
#include "game/framework/feedback/SoundManager.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"
#include "tests/game/modes/hub/HubTest.h"

namespace zv {
namespace {

using HubResultTest = HubTest;

// The rows build on each other, since each starts from the best the rows before it left. A first 0
// is no best where higher wins, but it is one where lower wins, and it must then hold against 40
// instead of being taken for a missing score.
TEST_F(HubResultTest, OnlyABetterScoreBecomesTheBestInEitherDirection) {
  const struct {
    MiniGameTypes game;
    float score;
    bool isNewBest;
    float bestAfter;
  } runs[] = {
      {kHigherIsBetter, 0, false, 0},    {kHigherIsBetter, 80, true, 80},   {kHigherIsBetter, 80, false, 80},
      {kHigherIsBetter, 79, false, 80},  {kHigherIsBetter, 81, true, 81},   {kLowerIsBetter, 900, true, 900},
      {kLowerIsBetter, 900, false, 900}, {kLowerIsBetter, 901, false, 900}, {kLowerIsBetter, 0, true, 0},
      {kLowerIsBetter, 40, false, 0},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(testing::Message() << ToString(run.game) << " " << run.score);
    Play({}, run.game);
    // Silences what earlier rows started, so the check below hears only this result.
    SoundManager::StopAll();
    // Calls the sequence directly instead of Finish, whose half second of steps would come before
    // the sound is checked.
    Running().LevelEndSequence(run.score, false);
    EXPECT_TRUE(SoundManager::IsPlaying(run.isNewBest ? SoundTypes::Leaderboard : SoundTypes::Score));
    StepSeconds(0.5);
    EXPECT_EQ(Shows("NEW BEST"), run.isNewBest);
    EXPECT_EQ(Shows("YOUR SCORE"), !run.isNewBest);
    EXPECT_EQ(IsPressable("ShareButton"), run.isNewBest);
    EXPECT_EQ(Saved().GetHighScore(run.game), run.bestAfter);
    // The event carries the best after the run, not the run's own score: 79 after 80 reports 80.
    // Taking events also removes them, so index 0 belongs to this row.
    EXPECT_EQ(analytics.Take("GD_BestScores").at(0).At("BestScore").To<float>(), run.bestAfter);
  }
}

TEST_F(HubResultTest, TheResultShowsTheFirstReportAndIgnoresLaterOnes) {
  Play();
  EXPECT_EQ(TextOf("HighScore"), "-");
  // The label rounds to one decimal, so 92.66 reads 92.7%.
  Running().EndChallengeUI->UpdateScore(92.66f);
  EXPECT_EQ(TextOf("LiveScore"), "92.7%");

  Finish(96);
  EXPECT_NEAR(analytics.Take("GD_BestScores").at(0).At("TopPercentage").To<float>(), 1, 0.1f);
  // Both reports come after the run has ended and must change neither the labels nor the saved
  // best.
  Running().EndChallengeUI->UpdateScore(50);
  Finish(99);
  EXPECT_EQ(TextOf("LiveScore"), "92.7%") << "a new best leaves the live score on show";
  EXPECT_FALSE(Find("HighScore")) << "and takes the best's place";
  EXPECT_EQ(TextOf("NewBest"), "96.0%");
  EXPECT_TRUE(Shows("Only 1% can beat 96.0%!"));

  AwaitSwap([&] { Press("RetryButton"); });
  EXPECT_EQ(TextOf("HighScore"), "96.0%");
  Finish(71.5f);
  EXPECT_EQ(TextOf("YourScore"), "71.5%");
  EXPECT_FALSE(Find("LiveScore")) << "the result takes the live score's place";
  EXPECT_EQ(TextOf("HighScore"), "96.0%") << "under the best, which stays";
}

TEST_F(HubResultTest, TheLiveScorePopsForAPointButNotWhileItRuns) {
  Play({}, kLowerIsBetter);
  // Gives one score and one frame, then tells whether the label is larger than its normal size.
  const auto swellsWith = [&](float score) {
    Running().EndChallengeUI->UpdateScore(score);
    Step();
    return Get("LiveScore").LocalScale().x > 1;
  };
  EXPECT_TRUE(swellsWith(1));
  // A score that changes on every frame counts as running. The first changes are not checked, as
  // the label may still be swollen from the point before; from 20 on it must stay at its normal
  // size.
  for (int score = 2; score < 20; ++score) swellsWith(score);
  for (int score = 20; score < 40; ++score) EXPECT_FALSE(swellsWith(score));
  StepSeconds(0.2);
  // After the rest, repeating 39 is no change and does not swell the label, while 40 is a single
  // point again and does.
  EXPECT_FALSE(swellsWith(39));
  EXPECT_TRUE(swellsWith(40));
}

TEST_F(HubResultTest, ADailyStageSavesNothingAndKeepsItsPlaceThroughARestart) {
  // The rules allow a continue, yet the offer must stay away, as a daily stage does not use the
  // normal result.
  Play({.continues = true}, kHigherIsBetter, {.isDailyChallenge = true, .challengeIndex = 2});
  Finish(90);
  EXPECT_FALSE(Saved().GetHighScoreSavedEver(kHigherIsBetter));
  EXPECT_THAT(analytics.Take("GD_BestScores"), testing::IsEmpty());
  for (const char* name : {"HighScore", "NewBest", "Hub/Content/RetryButton", "NextButton", "ContinueOffer"})
    EXPECT_FALSE(Find(name)) << name;

  // A restart builds a new game, so the stage's index and its daily mark have to be handed over to
  // it.
  AwaitSwap([&] { Running().EndChallengeUI->RestartGame(); });
  EXPECT_TRUE(Running().EndChallengeUI->IsDailyChallenge());
  EXPECT_EQ(Running().EndChallengeUI->DailyChallengeIndex(), 2);
  AwaitSwap([&] { Running().EndChallengeUI->LoadMainMenuWihtDailyChallengeTrigger(); });
  EXPECT_EQ(Running().GameType(), MiniGameTypes::MainMenu);
  EXPECT_TRUE(Running().IsComingFromDailyChallenge());
}

TEST_F(HubResultTest, ADailyStageIsJudgedAgainstItsTargetAndAScoreEqualToItPasses) {
  // Lower is better here, so 0.36 misses a target of 0.35 and 0.35 meets it. The miss comes first
  // because the record must still be empty after it.
  const struct {
    float score;
    bool passes;
  } runs[] = {{0.36f, false}, {0.35f, true}};
  for (const auto& run : runs) {
    // Set before the game starts, because the hub shows the target from the beginning of the run.
    Saved().dailyChallenges.SetTargetScoreOfTargetChallenge(1, 0.35f);
    Play({}, kLowerIsBetter, {.isDailyChallenge = true, .challengeIndex = 1});
    EXPECT_EQ(TextOf("DailyTarget"), "0.35 msec");
    Finish(run.score);
    EXPECT_EQ(Shows("STAGE PASSED"), run.passes) << run.score;
    EXPECT_EQ(IsPressable("RetryButton"), !run.passes) << run.score;
    EXPECT_EQ(Saved().dailyChallenges.ReturnTodaysCompletedTasks(), run.passes ? "1" : "");
    EXPECT_EQ(analytics.Take("GD_ChallengeStageComplete").at(0).At("IsSuccess"), run.passes);
  }
  // A pass leads back to the daily screen by itself.
  EXPECT_TRUE(StepUntil([] { return Running().GameType() == MiniGameTypes::MainMenu; }, 3));
  EXPECT_TRUE(Running().IsComingFromDailyChallenge());
}

TEST_F(HubResultTest, AJokerOnAMissedDailyStageContinuesItWithoutThePanel) {
  Saved().dailyChallenges.SetTargetScoreOfTargetChallenge(0, 90);
  Play({.helpsInPlay = true, .continues = true}, kHigherIsBetter, {.isDailyChallenge = true});
  Finish(80);
  ASSERT_TRUE(Shows("NOT THIS TIME"));
  Press("JokerButton");
  StepSeconds(0.5);
  // The game can use a joker in play too, but after a miss the press counts as a continue and
  // starts at once.
  EXPECT_THAT(heard, testing::ElementsAre("continue", "go"));
  EXPECT_FALSE(Find("DailyResult"));
  EXPECT_FALSE(Find("RetryButton"));
  // The continued run is judged afresh: 80 missed the target of 90, and 91 passes it.
  Finish(91);
  EXPECT_TRUE(Shows("STAGE PASSED"));
}

TEST_F(HubResultTest, TheBarGraphClimbsToTheScoresColumnAndClosesOnlyWhenAllowed) {
  Play();
  // Has to be switched on before the finish, as it decides which form the result takes.
  Running().EndChallengeUI->IsUsingLeaderboard = true;
  Finish(96);
  StepSeconds(1);
  EXPECT_FALSE(Find("NewBest"));
  EXPECT_EQ(TextOf("YourPlace"), "96.0%");
  EXPECT_TRUE(Shows("Top 1.0%"));
  // The columns stand for 70, 75, ... 100; each is a bar and a text.
  const GameObject& ninetyFive = *Get("Chart").Children().at(2 * 5);
  EXPECT_EQ(Get("Chart/Marker").LocalPosition().x, ninetyFive.LocalPosition().x);

  General_LeaderboardBehaviour& leaderboard = Running().EndChallengeUI->LeaderboardBehaviour();
  leaderboard.LeaderboardClosed.Add([this] { heard.push_back("closed"); });
  // The refused press comes first, so the list is still empty when the allowed one adds its single
  // entry.
  for (const bool canClose : {false, true}) {
    leaderboard.CanClosePanel = canClose;
    Press("Graph");
    StepSeconds(0.5);
    EXPECT_EQ(heard.size(), canClose ? 1u : 0u);
  }
}

}  // namespace
}  // namespace zv
