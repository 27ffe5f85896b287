/*
 * Plays the template game as a level, ends it with a chosen result and checks the popup that
 * follows. The popup's content is swapped between booting and finishing the game, because the
 * popup belongs to the booted scene. Each test then follows the way on to the next level, by a
 * tap, by an ad or by waiting, and compares the save before and after. Saved levels and money
 * carry over between boots, so the tests that boot in a loop measure from the current values.
 */
#include "game/framework/data/GameDataManager.h"
#include "game/screens/popups/levelend/LevelCompletePopupUIVariant.h"
#include "game/screens/popups/levelend/x3CollectPopupUIVariant.h"
#include "tests/game/screens/LevelEndTest.h"

namespace zv {
namespace {

using LevelEndPopupTest = LevelEndTest;

// Days count from 0 here, while the title counts from 1: Day0 is "Training Day 1".
bool IsMarked(const Harness& harness, int day, const char* mark) {
  return harness.Find(fmt::format("Day{}/{}", day, mark)) != nullptr;
}

TEST_F(LevelEndPopupTest, TheBoardFillsByTheGainsOnceMarksTheDayAndGoesOnAtATap) {
  BootWithTheTemplate();
  // Brain stands just below a full level: 95 + 10 = 105 makes level 5 with 5% left over. Muscle
  // goes from 20 to 50 without a new level. Saved before the game ends, as the gains are added to
  // what is stored.
  AttributeLevels{.brainLevel = 4, .brainPercentage = 95, .musclePercentage = 20}.Save();
  MiniGameManager& game = StartLevel(0);
  game.Attributes = {.brainPercentage = 10, .musclePercentage = 30};
  game.FinishMiniGame(true, 0);

  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  EXPECT_EQ(TextOf("Title"), "Training Day 1");
  EXPECT_EQ(TextOf("Brain/Level"), "Level 5");
  EXPECT_EQ(TextOf("Brain/Next"), "5/10");
  EXPECT_EQ(TextOf("Brain/Percent"), "5%");
  EXPECT_EQ(TextOf("Muscle/Percent"), "50%");
  EXPECT_EQ(TextOf("Charisma/Percent"), "0%");
  EXPECT_TRUE(IsMarked(*this, 0, "Check"));
  EXPECT_FALSE(IsMarked(*this, 1, "Check") || IsMarked(*this, 1, "Cross"));
  EXPECT_FALSE(Find("Hideable")) << "the panel makes way";
  const AttributeLevels totals{.brainLevel = 5, .brainPercentage = 5, .musclePercentage = 50};
  EXPECT_EQ(AttributeLevels::Load(), totals) << "added once, and the gains apart";
  Shoot("board-won");

  Press("NextDayButton");
  ASSERT_TRUE(ReachesLevel(1));
  EXPECT_TRUE(Find("Hideable"));
  EXPECT_EQ(AttributeLevels::Load(), totals);
  EXPECT_EQ(analytics.Take("UI_Button_Next").size(), 1);
  // The two events exclude each other, so a press must not be counted under both names.
  EXPECT_TRUE(analytics.Take("UI_Button_WoNext").empty());
}

TEST_F(LevelEndPopupTest, ALostDayIsCrossedChangesNothingAndTheKeyPressesItself) {
  BootWithTheTemplate();
  StartLevel(0).FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  Press("NextDayButton");
  ASSERT_TRUE(ReachesLevel(1));
  // Throws away the events of the first day, so that the counts below belong to the lost day
  // alone.
  analytics.Take();

  const AttributeLevels before = AttributeLevels::Load();
  // A gain is on offer, yet a lost game must leave the saved levels as they were.
  Game()->Attributes = {.brainPercentage = 50};
  Game()->FinishMiniGame(false, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  EXPECT_EQ(TextOf("Title"), "Training Day 2");
  EXPECT_TRUE(IsMarked(*this, 0, "Check")) << "yesterday, as it went";
  EXPECT_TRUE(IsMarked(*this, 1, "Cross"));
  EXPECT_EQ(AttributeLevels::Load(), before);
  Shoot("board-lost");

  // Nothing is pressed here: the wait itself gives the key the time to go on alone.
  ASSERT_TRUE(ReachesLevel(2));
  EXPECT_EQ(analytics.Take("UI_Button_WoNext").size(), 1);
  EXPECT_TRUE(analytics.Take("UI_Button_Next").empty());
}

TEST_F(LevelEndPopupTest, ATapWhileTheBarsFillHurriesThem) {
  BootWithTheTemplate();
  MiniGameManager& game = StartLevel(0);
  game.Attributes = {.brainPercentage = 60};
  game.FinishMiniGame(true, 0);
  // The label is looked up before it is read, as it is missing until the board opens. Leaving "0%"
  // shows that the bar is moving, so the tap falls in the middle of the filling.
  ASSERT_TRUE(StepUntil([this] { return Find("Brain/Percent") && TextOf("Brain/Percent") != "0%"; }));
  // A spot on the board, not a key: it finishes the bar at once, so 0.2 s later the full 60% must
  // show.
  Tap({540, 300});
  StepSeconds(0.2);
  EXPECT_EQ(TextOf("Brain/Percent"), "60%");
}

TEST_F(LevelEndPopupTest, TheBannersCloseByThemselvesAndSayHowItWent) {
  struct Case {
    const char* name;
    LevelEndContent content;
    bool success;
    std::string caption;
  };
  // The save outlives each boot, so the third case plays the third level.
  const Case cases[] = {
      {"banner-won", BannerPrefab(), true, "Level over"},
      {"banner-lost", BannerPrefab(), false, "Level over"},
      {"level-complete-won", LevelCompletePopupUIVariant::Prefab(), true, "Level 3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    BootWithTheTemplate();
    Popup().Prefab = test.content;
    // Taken after the boot and before the game starts, since the saved level rises from case to
    // case.
    const int next = Level() + 1;
    StartLevel(0).FinishMiniGame(test.success, 0);
    // The card grows as it opens; waiting for almost full size keeps the picture from catching it
    // half grown.
    ASSERT_TRUE(StepUntil([this] { return Find("Card/LevelText") && Get("Card").LocalScale().x > 0.99f; }));
    EXPECT_EQ(TextOf("Card/LevelText"), test.caption);
    EXPECT_EQ(TextOf("Verdict"), test.success ? "Completed" : "Failed");
    Shoot(test.name);
    EXPECT_TRUE(ReachesLevel(next));
  }
}

TEST_F(LevelEndPopupTest, TheTripleIsPaidIntoTheSavedMoneyOnlyAfterAWholeAd) {
  BootWithTheTemplate();
  Popup().Prefab = x3CollectPopupUIVariant::Prefab();
  MiniGameManager& game = StartLevel(0);
  // The level pays 40 by itself at once. The key offers 3 x 40 = 120, which comes on top after a
  // whole ad: 40 + 120 = 160.
  game.Settings.endGameScore = 40;
  game.FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("X3Button"); }));
  EXPECT_EQ(TextOf("Amount"), "+120");
  EXPECT_EQ(Money(), 40);
  StepSeconds(0.4);
  Shoot("x3");

  // The ad has to be ready before the key is pressed, or there would be none to watch.
  AwaitAd();
  Press("X3Button");
  WatchAd();
  ASSERT_TRUE(ReachesLevel(1));
  EXPECT_EQ(Money(), 160);
  // Starts again to read the sum from the save and not from memory.
  Restart();
  EXPECT_EQ(Money(), 160);
}

TEST_F(LevelEndPopupTest, TheTripleCanBeDeclinedOrCutShortForNothing) {
  for (const bool watchesPart : {false, true}) {
    SCOPED_TRACE(watchesPart ? "cut short" : "declined");
    BootWithTheTemplate();
    Popup().Prefab = x3CollectPopupUIVariant::Prefab();
    MiniGameManager& game = StartLevel(0);
    const int next = Level() + 1;
    // The second pass begins with the 40 of the first, so only the difference can be compared.
    const int money = Money();
    game.Settings.endGameScore = 40;
    game.FinishMiniGame(true, 0);
    AwaitAd();
    if (watchesPart) {
      Press("X3Button");
      WatchAd(false);
    } else {
      Press("NoThanksButton");
    }
    ASSERT_TRUE(ReachesLevel(next));
    // The level's own 40 stays in both cases; only the triple is lost.
    EXPECT_EQ(Money(), money + 40);
  }
}

// The wheel before a level opens before the menu too, which the same place in the order starts.
TEST_F(LevelEndPopupTest, TheWheelsBeforeAndAfterTheLevelComeBeforeItsResult) {
  options.remoteValuesJson = R"({"LevelOrder": "\"3Aa3\",\"Aa\""})";
  // Stops short of the menu, since the consent and the first wheel come before it and have to be
  // answered here.
  BootGame([] { UseTheTemplate(false); });
  Press("ContinueButton");  // The consent.
  // Takes the free spin, then turns down the mega spin that is offered after it, which closes the
  // wheel.
  const auto spinAndDecline = [this] {
    ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeSpinButton"); }));
    Press("FreeSpinButton");
    ASSERT_TRUE(StepUntil([this] { return IsPressable("MegaSpinButton"); }));
    Press("NoThanksButton");
  };
  spinAndDecline();
  ASSERT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); }));

  LevelManager::Instance->LoadLevel(0, false);
  spinAndDecline();
  ASSERT_TRUE(StepUntil([] { return IsPlaying(); }));
  // Read after the first two wheels, so what they paid can't pass for the gain that is checked at
  // the end.
  const int paid = Money();

  Game()->FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeSpinButton"); }));
  // The wheel comes first: the result may open only once the wheel has been declined.
  EXPECT_FALSE(Popup().IsOpen());
  StepSeconds(1);
  EXPECT_FALSE(ShowsTheDescription()) << "the description makes way for the wheel";
  Shoot("wheel-after-level");
  spinAndDecline();
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  EXPECT_GT(Money(), paid);
  Press("NextDayButton");
  EXPECT_TRUE(ReachesLevel(1));
}

}  // namespace
}  // namespace zv
