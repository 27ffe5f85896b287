/*
 * Opens single mini games and reports scores to them, checking which reports count. A finish is
 * accepted once per run or round, and a continue or the next versus round opens the way for
 * another. The tests wait on the game's own state before they report, because rounds begin in
 * their own time.
 */
#include "game/modes/versus/match/ChallengeUiController.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv {
namespace {

using GameAdapterTest = MiniGameTest;

TEST_F(GameAdapterTest, ARunEndsOnceUntilAContinueLetsItGoOn) {
  Open(MiniGameTypes::SpikeBounce);
  game->Finish(3);
  game->Finish(5);
  EXPECT_TRUE(game->HasFinished());
  EXPECT_TRUE(StepUntil([this] { return Shows("3"); }));

  // The continue clears the finished state, so 4 is accepted as a second result, while 5 before it
  // and 6 after it are dropped.
  ContinueAfterAnAd(1);
  EXPECT_FALSE(game->HasFinished());
  game->Finish(4);
  game->Finish(6);
  EXPECT_EQ(scores, (std::vector<float>{3, 4}));
}

TEST_F(GameAdapterTest, AVersusRoundEndsOnceUntilTheNextRoundBegins) {
  Open(MiniGameTypes::TapOnTime, true);
  ASSERT_TRUE(StepUntil([this] { return game->ChallengeUI->IsUsersRound(); }));
  game->Finish(120);
  game->Finish(80);
  EXPECT_EQ(scores, std::vector<float>{120});

  // The finished flag clears when the next round begins, which is again the user's.
  ASSERT_TRUE(StepUntil([this] { return !game->HasFinished(); }, 30));
  EXPECT_TRUE(game->ChallengeUI->IsUsersRound());
  game->Finish(90);
  EXPECT_EQ(scores, (std::vector<float>{120, 90}));
}

// A plain game prepares before its description shows, a versus copy after; in neither does the set-up's count show.
TEST_F(GameAdapterTest, AScoreGivenWhileTheBoardIsSetUpLeavesTheDescriptionUp) {
  Open(MiniGameTypes::FindCenter, true);
  // Registered before the wait, so that the score of 0 arrives during the set-up. Only the later
  // 40 may replace the description with the live score.
  game->Preparing.Add([this] { game->UpdateScore(0); });
  ASSERT_TRUE(StepUntil([this] { return game->ChallengeUI->IsUsersRound(); }));
  StepSeconds(0.5);
  EXPECT_TRUE(ShowsTheDescription());
  EXPECT_FALSE(Find("LiveScore"));

  game->UpdateScore(40);
  StepSeconds(0.5);
  EXPECT_FALSE(ShowsTheDescription());
  EXPECT_EQ(TextOf("LiveScore"), "40.0%");
}

}  // namespace
}  // namespace zv
