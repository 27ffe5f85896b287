/*
 * Checks how a player leaves the hub's result for a retry, the next game or the menu, and what is
 * counted on the way. Each test first brings a run to its result in a two-game order, then presses
 * buttons or lets the countdown run and looks at the game that replaced the old one. The saved
 * level, the came-from-menu flag and the analytics events show whether an exit was taken once, or
 * not at all when loading failed.
 */
#include "engine/assets/Assets.h"
#include "game/framework/ErrorTexts.h"
#include "tests/game/modes/hub/HubTest.h"

namespace zv {
namespace {

class HubExitTest : public HubTest {
 protected:
  /// Ends a run of the first of two games.
  void ReachTheResult() {
    // The second game is played first only to register an empty scene for it, so that the Next
    // button later leads to that scene too. The order is set afterwards, and the default Play then
    // starts its first game.
    Play({}, kLowerIsBetter);
    GameConfig::LevelOrderParser(
        fmt::format(R"("{}a","{}a")", LetterCode(kHigherIsBetter), LetterCode(kLowerIsBetter)));
    Play();
    Finish(80);
    // Throws away the events reported so far, so that a test sees only those of its exit.
    analytics.Take();
  }
};

TEST_F(HubExitTest, OfButtonsMashedTogetherTheFirstIsTakenOnce) {
  const struct {
    std::vector<std::string> buttons;
    std::string event;
    MiniGameTypes destination;
    int levelsCounted;
  } exits[] = {
      {{"RetryButton", "NextButton", "MenuButton"}, "GD_TryAgainClicked", kHigherIsBetter, 0},
      {{"NextButton", "MenuButton", "RetryButton"}, "GD_NextButtonClicked", kLowerIsBetter, 1},
      {{"MenuButton", "RetryButton", "NextButton"}, "GD_MenuButtonClicked", MiniGameTypes::MainMenu, 1},
  };
  for (const auto& exit : exits) {
    SCOPED_TRACE(exit.event);
    ReachTheResult();
    const int level = Saved().CurrentLevel();
    // A retry keeps this flag, while the two exits that count a level clear it; it is set here to
    // make the difference visible.
    Saved().SetIfCameFromMenu(true);
    AwaitSwap([&] { Mash(exit.buttons); });

    EXPECT_EQ(Running().GameType(), exit.destination);
    // A second accepted button would start another swap and could leave two games under the
    // manager.
    EXPECT_EQ(MiniGameSystemManager::Instance->Object().GetAllInChildren<MiniGameManager>().size(), 1u);
    EXPECT_EQ(Saved().CurrentLevel() - level, exit.levelsCounted);
    EXPECT_EQ(Saved().GetIfCameFromMenu(), exit.levelsCounted == 0);
    // Both loops refer to the same array, so comparing addresses finds the row being tested: its
    // event must be reported once and the others not at all.
    for (const auto& other : exits) EXPECT_EQ(analytics.Take(other.event).size(), &other == &exit ? 1u : 0u);
  }
}

TEST_F(HubExitTest, AFailedLoadLeavesTheResultWithWorkingButtons) {
  ReachTheResult();
  const Ref<MiniGameManager> game = Running();
  const int level = Saved().CurrentLevel();
  for (const auto type : {kHigherIsBetter, kLowerIsBetter, MiniGameTypes::MainMenu})
    Assets::Withdraw(Catalogue::AddressOf(type));
  // With all three games withdrawn, each press must fail and give the buttons back. Next then
  // fails once more on the missing list, which makes 3 + 1 = 4 errors.
  for (const char* button : {"RetryButton", "NextButton", "MenuButton"}) Press(button);
  StepSeconds(1);
  Assets::Withdraw(MiniGamesPrefabList::kAddress);
  Press("NextButton");
  StepSeconds(1);

  EXPECT_EQ(CountLog(LogType::Error, kLoadFailedText), 4);
  EXPECT_TRUE(game);
  EXPECT_TRUE(IsPressable("RetryButton"));
  // Next normally counts a level, so an unchanged number shows that it is counted only when the
  // load succeeds.
  EXPECT_EQ(Saved().CurrentLevel(), level);
}

TEST_F(HubExitTest, TheCountdownGoesOnByItselfAndTellsAPressApart) {
  GameConfig::Options().isNextChallengeCountdownOn = true;
  for (const bool presses : {false, true}) {
    ReachTheResult();
    // Without a press, AwaitSwap merely keeps stepping until the countdown replaces the game by
    // itself.
    AwaitSwap([&] { presses ? Press("NextButton") : Step(); });
    EXPECT_EQ(Running().GameType(), kLowerIsBetter);
    EXPECT_EQ(analytics.Take("GD_NextButtonClicked").at(0).At("IsClicked").To<bool>(), presses);
  }
}

TEST_F(HubExitTest, TheMenuButtonWaitsForItsLevel) {
  GameConfig::Options().mainMenuButtonKey = 1;
  ReachTheResult();
  EXPECT_FALSE(Find("MenuButton"));
  // Next counts the level that the button was waiting for, so the button is there while the
  // following game is still running.
  AwaitSwap([&] { Press("NextButton"); });
  EXPECT_TRUE(IsPressable("MenuButton"));
}

}  // namespace
}  // namespace zv
