/*
 * Drives the main menu through its category lists, game rows, locked games, joker key and mode
 * keys. Remote values passed at boot decide the order of the games, the locks and which parts
 * exist, so each test boots with its own. Pressing a row loads a game in place of the menu, and
 * the tests then check which game runs and what was reported. Several make sure that quick
 * presses, failed loads and ads cut short leave the menu usable.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "game/framework/ErrorTexts.h"
#include "tests/game/modes/menu/MenuTest.h"

namespace zv::menu {
namespace {

using sdk::Value;
using testing::ElementsAre;

class MainMenuTest : public MenuTest {
 protected:
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    // The children are the rows from first to last, and each is named after its game.
    for (const GameObject* row : Get("List/Content").Children()) names.push_back(row->Name());
    return names;
  }
};

TEST(MenuOrderTest, PositionsSkipTheMenuAndTheVersusCopyAndWrapRound) {
  using enum MiniGameTypes;
  // An index counts places in the order, and -1 stands for a game that is not in it. An entry that
  // cannot be read, or is too large for an integer, still takes its place and stands for
  // DrawCircle: "1-x" gives index 1, the place of the x.
  const struct {
    const char* order;
    MiniGameTypes game;
    int index;
  } cases[] = {
      {"3-0-3", DrawTriangle, 0}, {"3-4", TapTap, 1},
      {"29-30", AimJump, 1},      {"32", ColorMaster, 0},
      {"35", DrawStar, 0},        {"1-x", DrawCircle, 1},
      {"1-", DrawCircle, 1},      {"", DrawCircle, 0},
      {"", DrawSquare, -1},       {"1-99999999999", DrawCircle, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuOrder(c.order).IndexOf(c.game), c.index) << c.order;
}

TEST_F(MainMenuTest, AListFollowsTheRemoteOrderAndItsGameIsReportedAtItsPosition) {
  BootMenu(R"({"MenuOrder": "2-1-4-0-1"})");
  Go("Reflex");
  // One order serves all categories, and each list takes only its own games from it. A category
  // left without games shows a text instead.
  EXPECT_THAT(Rows(), ElementsAre("TapTap"));
  Go("BackButton");
  Go("Brain");
  EXPECT_TRUE(Shows("No games here yet"));
  Go("BackButton");
  // Drops the presses made so far, so that exactly the two that follow are counted.
  analytics.Take();

  Go("Draw");
  // The order names 1 twice, but its game gets a single row.
  EXPECT_THAT(Rows(), ElementsAre("DrawSquare", "DrawCircle"));
  Go("DrawCircle");
  EXPECT_EQ(Running(), DrawCircle);
  EXPECT_TRUE(Data().GetIfCameFromMenu());
  auto presses = analytics.Take("GD_SelectedButton");
  ASSERT_EQ(presses.size(), 2);
  EXPECT_EQ(presses[0]["MenuButton"], Value("Draw"));
  EXPECT_EQ(presses[1]["MenuButton"], Value("DrawCircle"));
  auto selected = analytics.Take("GD_SelectedMinigame").at(0);
  // The position is counted in the whole order, not in this list, which has only two rows.
  EXPECT_EQ(selected["MenuIndex"], Value(3));
  EXPECT_EQ(selected["GameName"], Value("DrawCircle"));
}

TEST_F(MainMenuTest, AGameNeverPlayedShowsNoBestWhereLowerIsBetter) {
  BootMenu();
  // Starts and ends at the menu's home, so the calls can follow each other; opening the list anew
  // also makes it read the current best.
  const auto best = [this](std::string_view category, std::string_view game) {
    Go(category);
    const std::string text = TextOf(std::string(game) + "/Face/Headline/HighScore");
    Go("BackButton");
    return text;
  };
  EXPECT_EQ(best("Draw", "DrawCircle"), "0.0%");
  // Where lower is better, a 0 would look like a perfect score, so a game without one shows a
  // dash.
  EXPECT_EQ(best("Reflex", "GreenLight"), "-");
  Data().SetHighScore(GreenLight, 0.25f);
  EXPECT_EQ(best("Reflex", "GreenLight"), "0.250sec");
}

TEST_F(MainMenuTest, ALongListScrollsToItsLastGameAndReopensAtItsStart) {
  BootMenu();
  // Counted before a list is opened, to show below that going back removes all the objects the
  // list made.
  const Stats atHome = GetStats();
  Go("Reflex");
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), kReflexGames.size());
  // The last row must start outside the visible part, or the drag would prove nothing.
  EXPECT_FALSE(IsPressable(rows.back()));
  // The finger goes down on the list and moves 900 units. This must scroll, not count as a press
  // on the row under it, so the menu is still running afterwards.
  Drag({{540, 500}, {540, 700}, {540, 1000}, {540, 1400}});
  StepSeconds(2);
  EXPECT_FALSE(IsPressable(rows.front()));
  EXPECT_EQ(Running(), MainMenu);

  Go("BackButton");
  EXPECT_EQ(GetStats().objects, atHome.objects);
  Go("Reflex");
  EXPECT_TRUE(IsPressable(rows.front()));
  Go("BackButton");
  autoplay::OpenGame(*this, *ParseEnum<MiniGameTypes>(rows.back()));
  EXPECT_EQ(ToString(Running()), rows.back());
}

TEST_F(MainMenuTest, MashingOpensOneScreenAndStartsOneGame) {
  BootMenu();
  PressBoth("Draw", "PlayButton");
  // Waits long enough for a game started by Play to replace the menu, had that press been taken
  // along with the category.
  StepSeconds(7);
  ASSERT_EQ(Running(), MainMenu);
  analytics.Take();

  PressBoth("DrawSquare", "DrawCircle");
  // These presses come while the first choice is loading and must neither replace it nor be
  // reported.
  for (int press = 0; press < 5; ++press) Press("DrawCircle");
  StepSeconds(2);
  EXPECT_EQ(Running(), DrawSquare);
  EXPECT_EQ(analytics.Take("GD_SelectedButton").size(), 1);
  EXPECT_EQ(analytics.Take("GD_SelectedMinigame").size(), 1);
}

TEST_F(MainMenuTest, AfterAFailedLoadAnotherGameCanBeChosen) {
  BootMenu();
  Assets::Withdraw(Catalogue::AddressOf(DrawSquare));
  Go("Draw");
  Go("DrawSquare");
  EXPECT_EQ(CountLog(LogType::Error, kLoadFailedText), 1);
  EXPECT_EQ(Running(), MainMenu);
  // A selection is reported only once its game has loaded.
  EXPECT_TRUE(analytics.Take("GD_SelectedMinigame").empty());
  // Pressed from the same list, which must accept input again after the failure.
  Go("DrawCircle");
  EXPECT_EQ(Running(), DrawCircle);
}

TEST_F(MainMenuTest, ALockedGameOpensOnlyForAnAdWatchedToItsEnd) {
  BootMenu(R"({"RewardedGames": "Ba"})");
  Go("Draw");
  EXPECT_TRUE(Find("DrawSquare/Face/Icon/Lock"));
  EXPECT_FALSE(Find("DrawCircle/Face/Icon/Lock"));

  Press("DrawSquare");
  // The ad is closed early, so the game stays locked and the menu stays open.
  WatchAd(false);
  EXPECT_EQ(Running(), MainMenu);
  EXPECT_TRUE(Data().IsLockedGame(DrawSquare));

  Press("DrawSquare");
  WatchAd(true);
  // The finished ad starts the game without another press and unlocks it for good, which is
  // reported once.
  EXPECT_EQ(Running(), DrawSquare);
  EXPECT_FALSE(Data().IsLockedGame(DrawSquare));
  auto unlocks = analytics.Take("GD_UnlockedGames");
  ASSERT_EQ(unlocks.size(), 1);
  EXPECT_EQ(unlocks[0]["LevelTag"], Value("DrawSquare"));
}

TEST_F(MainMenuTest, WithoutAnAdALockedGameSaysSoButStillOpensAsADailyStage) {
  options.settingsJson = R"({"ads": "none"})";
  BootMenu(R"({"RewardedGames": "Ba"})");
  Go("Draw");
  Go("DrawSquare");
  EXPECT_TRUE(Shows("No video available!"));

  // A daily stage goes past the lock and is not reported as a choice made in the menu.
  Menu().LoadDailyChallenge(DrawSquare, 1);
  Step(2);
  ASSERT_EQ(Running(), DrawSquare);
  EXPECT_TRUE(Scene::Root().GetInChildren<MiniGameManager>()->IsComingFromDailyChallenge());
  EXPECT_TRUE(analytics.Take("GD_SelectedMinigame").empty());
}

TEST_F(MainMenuTest, TheJokerKeyOffersAnAdOnlyToAPlayerWithoutJokers) {
  BootMenu();
  Go("JokerButton");
  EXPECT_FALSE(Find("CloseAdButton"));

  Data().SetAvailableJokerCount(0);
  Press("JokerButton");
  WatchAd(false);
  EXPECT_EQ(Data().GetAvailableJokerCount(), 0);

  // The place is kept because the ad may cover the key after the first tap; the other taps must
  // not bring a second ad or a second joker.
  const Vec2 key = ScreenPosition(Get("JokerButton"));
  for (int press = 0; press < 3; ++press) Tap(key);
  WatchAd(true);
  EXPECT_EQ(TextOf("JokerAmount"), "1");
  // Nothing was taken from the log before, so this also shows that the press with a joker in stock
  // and the ad cut short reported nothing.
  EXPECT_EQ(analytics.Take("GD_KeyClicked").size(), 1);
}

TEST_F(MainMenuTest, RemoteSwitchesRemoveTheJokerKeyTheTrophyBarsAndTheReel) {
  BootMenu(R"({"HintButtonToggle": false, "ActivateTrophyOnCategory": false, "UseQuickPlayPanel": false})");
  EXPECT_FALSE(Find("JokerButton"));
  Go("Draw");
  EXPECT_FALSE(Find("BestScoreTrophy"));
  Go("BackButton");
  // Without the reel, Play starts a game straight away.
  Go("PlayButton");
  EXPECT_EQ(Running(), PopTileReflex);
}

TEST_F(MainMenuTest, ModeKeysShareARowBetweenTheCategoriesAndPlay) {
  BootMenu();
  const auto boundsOf = [&](const char* name) { return ui::RectOf(Get(name)).ScreenBounds(); };
  // Measured before a mode key is added, since the Play key must be in the same place afterwards.
  const Bounds2D play = boundsOf("PlayButton");
  Menu().Home().AddModeKey("First");
  // A frame has to run before the new key has its place in the layout.
  Step();
  EXPECT_LT(boundsOf("First").max.y, boundsOf("Reflex").min.y);
  EXPECT_GT(boundsOf("First").min.y, play.max.y);

  Menu().Home().AddModeKey("Second");
  Step();
  // The second key goes to the right of the first in the same row, and the row ends level with the
  // right edge of Play.
  EXPECT_LT(boundsOf("First").max.x, boundsOf("Second").min.x);
  EXPECT_NEAR(boundsOf("Second").max.x, play.max.x, 0.1f);
  EXPECT_NEAR(boundsOf("PlayButton").min.y, play.min.y, 0.1f);
}

}  // namespace
}  // namespace zv::menu
