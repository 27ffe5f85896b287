#include <numeric>

#include "app/Games.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/Preferences.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/modes/versus/match/ChallengeUiController.h"
#include "game/modes/versus/match/Match.h"
#include "tests/game/minigames/MiniGameTest.h"
#include "tools/autoplay/Player.h"

// Every game of the catalogue, and every versus copy, joins these tests by being listed.
namespace zv {
namespace {

using autoplay::kCareful;
using autoplay::kCareless;
using autoplay::Player;

/// Someone who only flails comes to the end of a run, or of a round, within this much play.
constexpr double kFlailSeconds = 180;
constexpr uint64_t kFlailSeeds = 2;
constexpr uint64_t kSkillSeeds = 4;
/// How long a player plays before the joker is spent in mid-run: well before a watch's shutter closes.
constexpr double kMidRunSeconds = 1.5;
/// How long a careful player plays with the joker's help before flailing instead, as help may make a game endless.
constexpr double kHelpedSeconds = 60;

/// A score's place between the score table's worst end, 0, and its best end, 1.
float PlaceOnTable(MiniGameTypes type, float score) {
  const ScoreTable& table = Catalogue::ScoreTableOf(type);
  return (score - table.minScoreOnTable) / (table.maxScoreOnTable - table.minScoreOnTable);
}

const auto kOnTable = testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f));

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
  Player player(*this, kCareful, 1);

  const std::optional<float> score = player.PlayRun();
  ASSERT_TRUE(score);
  EXPECT_THAT(PlaceOnTable(GetParam(), *score), kOnTable) << *score;
  ASSERT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  EXPECT_EQ(GameDataManager::GameData().GetHighScore(GetParam()), *score);
  EXPECT_TRUE(Shows("NEW BEST"));
  EXPECT_LE(Shot(DataPath("result.png")), 30);

  const Ref<GameAdapter> first = player.Game();
  Press("RetryButton");
  ASSERT_TRUE(StepUntil([&] { return !first; }));
  if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 1)) Press("CloseAdButton");
  EXPECT_TRUE(Player(*this, kCareless, 2).PlayRun());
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
  Player player(*this, kCareful, 1);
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

/// A game as the menu opens it, or its versus copy.
struct Play {
  MiniGameTypes type;
  bool isVersus;
};

std::vector<Play> ListedPlays() {
  std::vector<Play> plays;
  for (const GameEntry& entry : GameEntries()) {
    plays.push_back({entry.type, false});
    if (entry.versus) plays.push_back({entry.type, true});
  }
  return plays;
}

/// Each play three ways: by someone who flails, by careful and careless players, and with the jokers it offers.
class EveryPlay : public MiniGameTest, public testing::WithParamInterface<Play> {
 public:
  static std::string NameOf(const testing::TestParamInfo<Play>& test) {
    return std::string(ToString(test.param.type)) + (test.param.isVersus ? "Versus" : "");
  }

 protected:
  GameEntry Entry() const {
    const std::vector<GameEntry> entries = GameEntries();
    return *std::find_if(entries.begin(), entries.end(),
                         [this](const GameEntry& e) { return e.type == GetParam().type; });
  }
  bool IsVersus() const { return GetParam().isVersus; }
  float PlaceOf(float score) const { return PlaceOnTable(GetParam().type, score); }

  /// Opens the play, with jokers to spend.
  void Start() {
    Open(GetParam().type, IsVersus(), [] { Preferences::SetInt("__JOKERAMOUNTKEY__", 3); });
    // The save is kept from one start to the next, and after a few games an ad comes first.
    if (StepUntil([this] { return IsPressable("CloseAdButton"); }, 1)) Press("CloseAdButton");
  }

  /// The run has begun: in a match, the player's round.
  bool IsUnderWay() const { return game && (!game->ChallengeUI || game->ChallengeUI->IsUsersRound()); }

  /// Plays the run, or the whole match, with `play`, and gives the place on the table of each score it ended with.
  std::vector<float> PlayThrough(const std::function<std::optional<float>()>& playRun) {
    std::vector<float> places;
    while (places.size() <= versus::Match::kTotalTurnCount) {
      const std::optional<float> score = playRun();
      if (!score) break;
      places.push_back(PlaceOf(*score));
      if (!IsVersus()) break;
    }
    if (IsVersus()) {
      EXPECT_TRUE(Find("MainMenu")) << "the match came to its end";
      EXPECT_THAT(places.size(), testing::AnyOf(2u, 3u));
    } else {
      EXPECT_EQ(places.size(), 1u);
    }
    return places;
  }

  /// The mean place of a run's scores, or of a match's rounds.
  float MeanPlace(autoplay::Skill skill, uint64_t seed) {
    Start();
    Player player(*this, skill, seed);
    const std::vector<float> places = PlayThrough([&] { return player.PlayRun(); });
    for (const float place : places) EXPECT_THAT(place, kOnTable) << "seed " << seed;
    EXPECT_EQ(NewErrors(), 0);
    return places.empty() ? 0 : std::accumulate(places.begin(), places.end(), 0.0f) / places.size();
  }

  /// Plays on carefully for a while, then flails.
  std::optional<float> PlayHelpedRun(Player& player) {
    if (const std::optional<float> score = player.PlayRun(kHelpedSeconds)) return score;
    return player.FlailRun(kFlailSeconds);
  }

  void PressTheJoker(const char* when) {
    ASSERT_TRUE(StepUntil([this] { return IsPressable("JokerButton"); }, 2)) << "the key " << when;
    Press("JokerButton");
  }
};

TEST_P(EveryPlay, SomeoneWhoOnlyFlailsComesToTheEnd) {
  for (uint64_t seed = 1; seed <= kFlailSeeds; ++seed) {
    Start();
    Player flailing(*this, kCareless, seed);
    Player careful(*this, kCareful, seed);
    PlayThrough([&]() -> std::optional<float> {
      const std::optional<float> score = flailing.FlailRun(kFlailSeconds);
      // A drawing waits for its shape: a scribble is turned away with an alert and ends nothing. Flailing must
      // leave it to be drawn.
      if (score || !game || Entry().category != ChallengeGameCategory::Draw) return score;
      return careful.PlayRun();
    });
    EXPECT_EQ(NewErrors(), 0) << "seed " << seed;
  }
}

TEST_P(EveryPlay, CarefulPlayersScoreOnTheTableAndBetterThanCarelessOnes) {
  float careful = 0;
  float careless = 0;
  for (uint64_t seed = 1; seed <= kSkillSeeds; ++seed) {
    careful += MeanPlace(kCareful, seed);
    careless += MeanPlace(kCareless, seed);
  }
  EXPECT_GT(careful, careless);
}

TEST_P(EveryPlay, AContinueBoughtWithAnAdGoesOnFromTheScoreAndEndsAgain) {
  if (IsVersus() || !Entry().jokers.continues) GTEST_SKIP() << "no continue is offered";
  Start();
  Player player(*this, kCareful, 1);
  const std::optional<float> first = player.PlayRun();
  ASSERT_TRUE(first);
  ContinueAfterAnAd(1);
  if (Entry().jokers.tapToContinue) Press("TapToContinue");
  EXPECT_FALSE(game->HasFinished());
  EXPECT_EQ(TextOf("LiveScore"), FormatText(GameDataManager::GameData().GetScoreFormat(GetParam().type), *first));

  const std::optional<float> second = player.PlayRun();
  ASSERT_TRUE(second);
  EXPECT_GE(PlaceOf(*second), PlaceOf(*first)) << "the score was kept";
  EXPECT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  EXPECT_EQ(scores.size(), 2u);
  EXPECT_EQ(NewErrors(), 0);
}

TEST_P(EveryPlay, AJokerSpentAtTheStartOrInMidRunLeavesARunThatEnds) {
  if (!Entry().jokers.helpsInPlay) GTEST_SKIP() << "the joker does not help in play";
  Start();
  ASSERT_TRUE(StepUntil([this] { return IsUnderWay(); }));
  PressTheJoker("at the start");
  Player atTheStart(*this, kCareful, 1);
  EXPECT_TRUE(PlayHelpedRun(atTheStart));
  EXPECT_EQ(NewErrors(), 0);

  Start();
  Player inMidRun(*this, kCareful, 2);
  const bool isPaused = !inMidRun.PlayRun(kMidRunSeconds) && IsPressable("JokerButton");
  if (!isPaused) {
    // A run of one attempt, as a watch's: the joker comes while it runs by itself.
    Start();
    ASSERT_TRUE(StepUntil([this] { return IsUnderWay(); }));
    StepSeconds(kMidRunSeconds);
  }
  ASSERT_FALSE(game->HasFinished());
  PressTheJoker("in mid-run");
  EXPECT_TRUE(PlayHelpedRun(inMidRun));
  EXPECT_EQ(NewErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryPlay, testing::ValuesIn(ListedPlays()), EveryPlay::NameOf);

}  // namespace
}  // namespace zv
