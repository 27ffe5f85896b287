/*
 * Checks the trophy rules as plain functions first, then through the menu that draws them. Scores
 * turn into points and a fill, points into category ranks, and counts of prizes and wins into
 * daily and versus ranks. The menu tests write the save before they open a screen, and then read
 * badges, bars and captions from it.
 */
#include "game/modes/menu/trophies/TrophyRules.h"
#include "tests/game/modes/menu/MenuTest.h"

namespace zv::menu {
namespace {

using TrophyTest = MenuTest;

// A rising threshold counts once it is reached, a falling one only once the score is below it: 50
// wins a point, while 4 still has 3 points with a full bar. The fill is the way between two
// neighbours: 90 gives (90 - 85) / (95 - 85) = 0.5.
TEST(TrophyRulesTest, PointsAndFillInBothDirections) {
  const std::vector<float> rising{50, 70, 85, 95};
  const std::vector<float> falling{10, 8, 6, 4};
  const struct {
    const std::vector<float>& thresholds;
    float score;
    int points;
    float fill;
  } cases[] = {
      {rising, 49, 0, 0},        {rising, 50, 1, 0},    {rising, 90, 3, 0.5f}, {rising, 95, 4, 1}, {falling, 10, 0, 0},
      {falling, 9.5f, 1, 0.25f}, {falling, 5, 3, 0.5f}, {falling, 4, 3, 1},    {falling, 3, 4, 1},
  };
  for (const auto& c : cases) {
    const TrophyProgress progress = TrophyProgress::Of(c.score, c.thresholds);
    EXPECT_EQ(progress.points, c.points) << c.score;
    EXPECT_FLOAT_EQ(progress.fill, c.fill) << c.score;
  }
}

TEST(TrophyRulesTest, TheOverallRanksChangeAtTheirCounts) {
  for (const auto& [prizes, rank] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}}) {
    EXPECT_EQ(DailyRank(prizes), rank) << prizes;
  }
  for (const auto& [wins, rank] : {std::pair{4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}}) {
    EXPECT_EQ(VersusRank(wins), rank) << wins;
  }
}

TEST_F(TrophyTest, FaultyThresholdsWinNothing) {
  Boot();
  // There are three thresholds here, not four. The score of 9 is beyond them, yet earns 0 points
  // and one warning.
  EXPECT_EQ(TrophyProgress::Of(9, std::array{1.0f, 2.0f, 3.0f}).points, 0);
  EXPECT_EQ(CountLog(LogType::Warning, "Missing Score Range"), 1);
}

TEST_F(TrophyTest, ARowShowsTheBestBetweenTheCupWonAndTheNext) {
  BootMenu();
  const std::vector<float>& thresholds = Catalogue::ScoreTableOf(DrawCircle).trophyThresholds;
  // Halfway between the second and third thresholds: the badges take colours 1 and 2, and the bar
  // is half full.
  const float best = (thresholds[1] + thresholds[2]) / 2;
  Data().SetHighScore(DrawCircle, best);
  Go("Draw");
  StepSeconds(1);
  const GameObject& row = *Get("DrawCircle/Face").Find("BestScoreTrophy");
  EXPECT_EQ(TextOf("DrawCircle/Face/Headline/HighScore"), fmt::format("{:.1f}%", best));
  EXPECT_EQ(row.Find("LeftBadge")->Get<Icon>()->GetColor(), kTrophyColors[1]);
  EXPECT_EQ(row.Find("RightBadge")->Get<Icon>()->GetColor(), kTrophyColors[2]);
  EXPECT_NEAR(row.Find("Progress/Bar")->Get<Image>()->FillAmount(), 0.5f, 1e-3f);
}

TEST_F(TrophyTest, ACategoryRanksByTheMeanOfTheGamesAsOftenAsTheOrderNamesThem) {
  BootMenu();
  Data().SetHighScore(DrawCircle, 100);
  // The circle has 4 points and the square none; the star is not in the catalogue.
  const std::pair<const char*, int> cases[] = {
      {"0-2", 3}, {"0-1", 1}, {"0-0-1", 2}, {"0-1-1", 0}, {"0-0-0-1-1-1-1-1", 1}, {"0-0-0-0-0-0-0-1", 3}, {"4", 0}};
  // A game named twice weighs twice: "0-0-1" has the mean (4 + 4 + 0) / 3 = 2.67 and rank 2,
  // "0-1-1" has 1.33 and rank 0. The missing star is left out of the divisor, so "0-2" keeps the
  // mean 4.
  for (const auto& [order, rank] : cases) {
    EXPECT_EQ(CategoryRank(MenuOrder(order), ChallengeGameCategory::Draw), rank) << order;
  }
}

TEST_F(TrophyTest, TheSummaryNamesEachRank) {
  BootMenu();
  Data().SetHighScore(DrawCircle, 100);
  for (int win = 0; win < 20; ++win) Data().VsModeWon();
  for (int prize = 0; prize < 4; ++prize) Data().DailyCollected();
  Go("TrophyButton");
  EXPECT_EQ(TextOf("DrawTrophy/Caption"), "Sketcher");
  EXPECT_EQ(TextOf("BrainTrophy/Caption"), "Daydreamer");
  EXPECT_EQ(TextOf("DailyTrophy/Caption"), "Devotee");
  EXPECT_EQ(TextOf("VersusTrophy/Caption"), "Legend");
  Go("BackButton");
  EXPECT_TRUE(IsPressable("TrophyButton"));
}

}  // namespace
}  // namespace zv::menu
