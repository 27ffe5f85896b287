/*
 * Covers versus play from the bare scoring rules up to whole matches on screen. The plain tests
 * feed scores, ranges and nickname lists straight to the rules. The fixture tests boot the game,
 * reach a match from the menu or through a challenge, draw figures whenever the round is the
 * player's, and then compare the board, the save and the recorded analytics. The match panel
 * exists only while a match is on, so its presence drives the waiting loops.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/drawing/dots/Dot_ConditionChecker.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/modes/versus/Rivals.h"
#include "game/modes/versus/match/ChallengeUiController.h"
#include "game/modes/versus/match/SimulatedRival.h"
#include "tests/game/drawing/CircleTest.h"
#include "tools/autoplay/Tracing.h"

namespace zv::versus {
namespace {

// Circle qualities in percent. In these tests the first wins and the second loses each round, so a
// match ends at a lead of two after two rounds.
constexpr float kUnbeatable = 100;
constexpr float kHopeless = 70;

// With 6, 4 and 5 against 5 the player wins, loses and ties, which leaves the sides level after
// three rounds, and that is a win. With 5, 5 and 4 the two ties give no lead, so the last round
// decides and the match is lost.
TEST(MatchTest, EndsAtALeadOfTwoOrAfterThreeRoundsAndATieIsAWin) {
  struct Case {
    bool isHigherBetter;
    std::vector<float> userScores;  // The rival always scores 5.
    bool isWon;
  };
  const Case cases[] = {{true, {6, 6}, true},    {true, {4, 4}, false},    {false, {4, 4}, true},
                        {true, {6, 4, 5}, true}, {true, {5, 5, 4}, false}, {true, {6, 5, 6}, true}};
  for (const Case& test : cases) {
    Match match(test.isHigherBetter);
    for (const float score : test.userScores) {
      // The rival records first here, so the round is still open and Record returns false; the
      // player's score completes it and returns true.
      EXPECT_FALSE(match.Record(Side::Opponent, 5));
      EXPECT_FALSE(match.IsOver());
      EXPECT_TRUE(match.Record(Side::User, score));
    }
    EXPECT_TRUE(match.IsOver());
    EXPECT_EQ(match.IsWon(), test.isWon) << testing::PrintToString(test.userScores);
  }
}

// The range runs from the weak end to the strong one, so where less is better it falls, as from
// 900 to 440. A player's best of 80 lifts the top of a custom range from 70 to 85, unless its
// third value is false, which keeps it at 60 to 70.
TEST(SimulatedRivalTest, FollowsThePlayersBest) {
  struct Case {
    float worst, best, playersBest;
    std::optional<VersusRules::RivalRange> custom;
    float from, to;
  };
  const Case cases[] = {{0, 100, 0, {}, 0, 22.5f},
                        {0, 100, 80, {}, 0, 76.5f},
                        {50, 100, 0, {}, 55, 90},
                        {1000, 100, 500, {}, 900, 440},
                        {0, 100, 0, {{60, 70}}, 60, 70},
                        {0, 100, 80, {{60, 70}}, 60, 85},
                        {0, 100, 80, {{60, 70, false}}, 60, 70}};
  for (const Case& test : cases) {
    const RivalScoreRange range = RangeOfRival({test.worst, test.best}, test.custom, test.playersBest);
    EXPECT_FLOAT_EQ(range.from, test.from);
    EXPECT_FLOAT_EQ(range.to, test.to);
  }
}

// Entries that are blank or not text, such as 7, are dropped. When nothing remains, or the list
// can't be read, a single "Rival" stands in, so a caller can pick a name without checking for an
// empty list.
TEST(RivalsTest, NicknamesAreTrimmedAndNeverEmpty) {
  const struct {
    const char* json;
    std::vector<std::string> names;
  } cases[] = {{R"(["  Ada ", "\tBo\r\n", "", "   ", 7, "Cy"])", {"Ada", "Bo", "Cy"}},
               {"[]", {"Rival"}},
               {R"(["\r"])", {"Rival"}},
               {"not a list", {"Rival"}}};
  for (const auto& test : cases) EXPECT_EQ(ReadNicknames(test.json), test.names) << test.json;
}

class VersusTest : public CircleTest {
 protected:
  // Null when no match is on, which lets StepUntil take it as a condition.
  static ChallengeUiController* Panel() { return Scene::Root().GetInChildren<ChallengeUiController>(); }
  static int Jokers() { return GameDataManager::GameData().GetAvailableJokerCount(); }

  void StartMatch() {
    Press("StartButton");
    ASSERT_TRUE(StepUntil(Panel));
  }

  /// Draws circles of this quality until the match is over, and returns how many it took.
  int PlayMatch(float percent) {
    int rounds = 0;
    // The wait also ends when the panel goes, and the second check then leaves the loop before the
    // round is counted. The limit of 5 stops a match that never ends: at most four circles are
    // drawn, and a result of 5 tells that the limit was hit.
    while (StepUntil([] { return !Panel() || Panel()->IsUsersRound(); }, 30) && Panel() && ++rounds < 5) {
      Drag(Circle(percent));
    }
    return rounds;
  }

  void BootWithGamesStarted(int count) {
    // The count decides where a challenge appears: in these tests 16 and 41 bring it up on the
    // menu, 15 only once a game is open.
    BootToMenu([count] { Preferences::SetInt("__RATEUSSESSION__", count); });
  }
};

TEST_F(VersusTest, AMatchFromTheMenuIsWonOrLostWhicheverSideStarts) {
  std::set<std::pair<bool, bool>> seen;
  // The seed settles who starts, and its parity whether the player wins. Seeds are tried until the
  // four pairings of result and starter have come up, with 29 as the last.
  for (options.seed = 1; seen.size() < 4 && options.seed < 30; ++options.seed) {
    const bool wins = options.seed % 2 == 0;
    // The save lives on between the boots of this loop, so the match count is set back to 0 and
    // must read 1 at the end. Jokers and victories are compared with their values before the match
    // instead.
    BootToMenu([] { GameDataManager::SetVSModeCount(0); });
    const int jokers = Jokers();
    const int victories = GameDataManager::GameData().GetVsModeWinCount();
    Press("VersusButton");
    StartMatch();
    StepSeconds(2);
    EXPECT_TRUE(Shows(OpponentName()));
    seen.insert({wins, Shows("You are starting first!")});

    EXPECT_EQ(PlayMatch(wins ? kUnbeatable : kHopeless), 2);
    EXPECT_TRUE(Find("MainMenu"));
    // The flag adds as 0 or 1, so a lost match must leave the count as it was.
    EXPECT_EQ(Jokers(), jokers + wins);
    EXPECT_EQ(GameDataManager::GameData().GetVsModeWinCount(), victories + wins);
    EXPECT_EQ(GameDataManager::VSModeCount(), 1);
    const auto results = analytics.Take("GD_TournamentGames");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].At("LevelTag"), "DrawCircleChallenge");
    EXPECT_EQ(results[0].At("IsSuccess"), wins ? "True" : "False");
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(VersusTest, EachRoundOpensWithTheInstructionAndEndsOnTheScoreThatTheBoardRecords) {
  options.seed = 2;
  BootToMenu();
  Press("VersusButton");
  StartMatch();
  // Two rounds are certain whatever the scores, as a lead of two can't come sooner. The second
  // also shows that the live score of the first has gone before the player draws.
  for (const char* round : {"Round1", "Round2"}) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(StepUntil([] { return Panel()->IsUsersRound(); }, 30));
    StepSeconds(0.5);
    EXPECT_TRUE(Find("DescriptionOverlay/Main/Content/Description"));
    EXPECT_FALSE(Find("LiveScore"));
    Drag(Circle(93.37f));
    // As the move that closes a circle is metered after the circle is judged.
    Scene::Root().GetInChildren<GameAdapter>()->UpdateScore(12.3f);
    ASSERT_TRUE(StepUntil([&] { return !TextOf(std::string(round) + "/User/Score").empty(); }, 10));
    EXPECT_EQ(TextOf("LiveScore"), TextOf(std::string(round) + "/User/Score"));
  }
}

TEST_F(VersusTest, AChallengeOnTheMenuLeadsToAMatchAgainstTheChallenger) {
  BootWithGamesStarted(41);
  EXPECT_EQ(Preferences::GetInt("RequestShown"), 2);
  // Read before the answer, because the card is gone once the match has been played.
  const std::string challenger = TextOf("Card/Name");
  Press("AcceptButton");
  StartMatch();
  StepSeconds(2);
  EXPECT_EQ(TextOf("Rival/Name"), challenger);
  EXPECT_EQ(PlayMatch(kHopeless), 2);
  EXPECT_FALSE(Find("IncomingChallenge"));
  const auto answers = analytics.Take("GD_IncomingChallenge");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].At("IsAccepted"), true);
}

TEST_F(VersusTest, AChallengeInAGameLeadsToAMatchThatReplacesIt) {
  BootWithGamesStarted(15);
  EXPECT_FALSE(Find("IncomingChallenge"));
  autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
  Press("AcceptButton");
  StartMatch();
  EXPECT_FALSE(Find("DrawCircleGame"));
  EXPECT_EQ(PlayMatch(kUnbeatable), 2);
  EXPECT_EQ(Jokers(), 2);
}

TEST_F(VersusTest, AnUnansweredChallengeCountsAsDeclinedOnce) {
  BootWithGamesStarted(16);
  ASSERT_TRUE(Find("IncomingChallenge"));
  // Long enough for the card to leave by itself; its timeout and its closing must not each send an
  // event.
  StepSeconds(7);
  EXPECT_FALSE(Find("IncomingChallenge"));
  EXPECT_EQ(analytics.Take("GD_IncomingChallenge").size(), 1u);
}

// The challenge card covers the top rows of a game list; the journey that tools and tests use answers it first.
TEST_F(VersusTest, APlayerWhoOpensAGameUnderAChallengeDeclinesItFirst) {
  BootWithGamesStarted(16);
  ASSERT_TRUE(Find("IncomingChallenge"));
  autoplay::OpenGame(*this, MiniGameTypes::PopTileReflex);
  EXPECT_TRUE(Find("PopTileReflexGame"));
  const auto answers = analytics.Take("GD_IncomingChallenge");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].At("IsAccepted"), false);
}

TEST_F(VersusTest, ASavedRivalNameIsShownTrimmedAndNeverEmpty) {
  BootToMenu();
  for (const auto& [saved, shown] : {std::pair{" Dee\r", "Dee"}, std::pair{" \r\n", "Rival"}}) {
    Preferences::SetString("OpponentName", saved);
    EXPECT_EQ(OpponentName(), shown);
  }
}

TEST_F(VersusTest, TheScreenCanBeClosedAfterAFailedLoad) {
  BootToMenu();
  // Announced before the load that causes it. The text has to match the logged one letter for
  // letter.
  ExpectLog(LogType::Error, "Loading asset from reference was not succeded!");
  // Works only if the match then picks the same game that ReturnRandomGame gives here.
  Assets::Withdraw(Catalogue::VersusAddressOf(ReturnRandomGame()->type));
  Press("VersusButton");
  Press("StartButton");
  Press("BackButton");
  EXPECT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); }));
}

struct VersusFigureTest : VersusTest, testing::WithParamInterface<MiniGameTypes> {};

// A judge that listened twice would weigh every move twice; one that listened between rounds would score the rival's.
TEST_P(VersusFigureTest, TheJudgeHearsEachMoveOnceAndOnlyInThePlayersRound) {
  BootToMenu();
  autoplay::OpenVersus(*this, GetParam());
  ASSERT_TRUE(StepUntil(Panel));
  auto* judge = Scene::Root().GetInChildren<draw_dot_shape::Dot_ConditionChecker>();
  int judged = 0;
  // Counts what the judge lets out, one signal for each score change, as a measure of the moves it
  // has heard.
  judge->ScoreChanged.Add([&judged](float) { ++judged; });
  // A fixed seed keeps the traced strokes the same from run to run.
  RandomStream dice(3);
  int rounds = 0;
  while (Panel() && rounds < 3) {
    // The match may end while this waits, so the panel is checked again before anything touches
    // it.
    ASSERT_TRUE(StepUntil([] { return !Panel() || Panel()->IsUsersRound(); }, 30));
    if (!Panel()) break;
    StepSeconds(0.5);
    const std::vector<Vec2> stroke = autoplay::TraceFigure(autoplay::FigureOnScreen(*this), {}, dice);
    // Cleared right before the stroke, so that only its own moves count.
    judged = 0;
    Drag(stroke);
    EXPECT_GT(judged, 0);
    // A stroke of n points has n - 1 moves between them. One listener therefore stays below n,
    // while two would reach about 2(n - 1).
    EXPECT_LT(judged, std::ssize(stroke));
    ++rounds;

    // Until the next round of the player's, a stroke is not judged.
    ASSERT_TRUE(StepUntil([] { return !Panel() || !Panel()->IsUsersRound(); }, 5));
    if (!Panel()) break;
    judged = 0;
    Drag(stroke);
    EXPECT_EQ(judged, 0);
  }
  // Guards against a loop that ended before it had checked anything: the shortest match has two
  // rounds.
  EXPECT_GE(rounds, 2);
}

// Names each run after its figure in place of a bare index.
INSTANTIATE_TEST_SUITE_P(, VersusFigureTest, testing::Values(MiniGameTypes::DrawStar, MiniGameTypes::DrawTriangle),
                         [](const auto& test) { return std::string(ToString(test.param)); });

}  // namespace
}  // namespace zv::versus
