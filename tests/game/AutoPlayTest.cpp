#include "app/Games.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/modes/versus/match/Match.h"
#include "tests/game/GameTest.h"
#include "tools/autoplay/Player.h"

// Every game of the catalogue joins these tests by being listed.
namespace zv {
namespace {

std::vector<MiniGameTypes> ListedGames(bool withVersusCopy) {
  std::vector<MiniGameTypes> types;
  for (const GameEntry& entry : GameEntries()) {
    if (entry.versus || !withVersusCopy) types.push_back(entry.type);
  }
  return types;
}

struct EveryGame : GameTest, testing::WithParamInterface<MiniGameTypes> {
  static std::string NameOf(const testing::TestParamInfo<MiniGameTypes>& test) {
    return std::string(ToString(test.param));
  }

  /// A missing sound, picture, icon or table shows as an error in the log.
  int Errors() const { return CountLog(LogType::Error, ""); }
};

struct EveryVersusCopy : EveryGame {};

TEST_P(EveryGame, PlaysToAScoreTheResultAndARetry) {
  BootToMenu();
  const int errorsAtStart = Errors();
  autoplay::OpenGame(*this, GetParam());
  autoplay::Player player(*this, autoplay::kCareful, 1);

  const std::optional<float> score = player.PlayRun();
  ASSERT_TRUE(score);
  EXPECT_GT(*score, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  EXPECT_EQ(GameDataManager::GameData().GetHighScore(GetParam()), *score);
  EXPECT_TRUE(Shows("NEW BEST"));
  EXPECT_LE(Shot(DataPath("result.png")), 30);

  const Ref<GameAdapter> first = player.Game();
  Press("RetryButton");
  ASSERT_TRUE(StepUntil([&] { return !first; }));
  if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 1)) Press("CloseAdButton");
  EXPECT_TRUE(autoplay::Player(*this, autoplay::kCareless, 2).PlayRun());
  EXPECT_EQ(Errors(), errorsAtStart);
}

TEST_P(EveryGame, HasTrophiesThatLeadFromTheTablesWorstEndTowardsItsBest) {
  BootToMenu();
  const ScoreTable& table = Catalogue::ScoreTableOf(GetParam());
  std::vector<float> steps = table.trophyThresholds;
  ASSERT_EQ(steps.size(), 4u);
  steps.insert(steps.begin(), table.minScoreOnTable);
  steps.push_back(table.maxScoreOnTable);
  if (table.maxScoreOnTable < table.minScoreOnTable) std::reverse(steps.begin(), steps.end());
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << testing::PrintToString(steps);
}

TEST_P(EveryVersusCopy, PlaysAWholeMatchAndReturnsToTheMenu) {
  BootToMenu();
  const int errorsAtStart = Errors();
  autoplay::OpenVersus(*this, GetParam());
  autoplay::Player player(*this, autoplay::kCareful, 1);
  int rounds = 0;
  while (rounds <= versus::Match::kTotalTurnCount && player.PlayRun()) ++rounds;

  EXPECT_THAT(rounds, testing::AnyOf(2, 3));
  EXPECT_EQ(analytics.Take("GD_TournamentGames").size(), 1u);
  EXPECT_TRUE(Find("MainMenu"));
  EXPECT_FALSE(GameDataManager::GameData().GetHighScoreSavedEver(GetParam()));
  EXPECT_EQ(Errors(), errorsAtStart);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(ListedGames(false)), EveryGame::NameOf);
INSTANTIATE_TEST_SUITE_P(, EveryVersusCopy, testing::ValuesIn(ListedGames(true)), EveryGame::NameOf);

}  // namespace
}  // namespace zv
