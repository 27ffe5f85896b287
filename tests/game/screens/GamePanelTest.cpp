/*
 * Drives the panel that lies over the menu and the games: its settings, its money counters and its
 * restart key. The tests press keys or change the money through the game data, step the clock, and
 * read the texts that result. Most of the waits are chosen to fall just before or just after a
 * change.
 */
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/screens/panel/GamePanelUI.h"
#include "tests/game/LevelTest.h"

namespace zv {
namespace {

using GamePanelTest = LevelTest;

TEST_F(GamePanelTest, TheSwitchesShowAndKeepTheirState) {
  BootToMenu();
  Press("SettingsButton");
  StepSeconds(1);
  Press("SoundButton");
  EXPECT_FALSE(SoundManager::IsPlaying(SoundTypes::ButtonPress));
  Press("VibrationButton");
  EXPECT_EQ(TextOf("VibrationButton/Face/Track"), "Off");

  // A new start must find both switches in the save, not in memory.
  Restart();
  autoplay::ReachMenu(*this);
  EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
  Press("SettingsButton");
  StepSeconds(1);
  EXPECT_EQ(TextOf("SoundButton/Face/Track"), "Off");
  // The key that turns sound on is itself heard, as the switch takes effect before its click
  // plays.
  Press("SoundButton");
  EXPECT_EQ(TextOf("SoundButton/Face/Track"), "On");
  EXPECT_TRUE(SoundManager::IsPlaying(SoundTypes::ButtonPress));
}

TEST_F(GamePanelTest, TheSettingsFoldThreeSecondsAfterTheirLastUseOrAtATouchElsewhere) {
  options.remoteValuesJson = R"({"UseGameSound": false})";
  BootToMenu();
  Press("SettingsButton");
  StepSeconds(2);
  EXPECT_FALSE(Find("SoundButton"));
  // Pressed 2 s after opening, which starts the three seconds anew: 2.9 s later the settings are
  // still open, and at 3.3 s they have folded.
  Press("VibrationButton");
  StepSeconds(2.9);
  EXPECT_TRUE(IsPressable("VibrationButton"));
  StepSeconds(0.4);
  EXPECT_FALSE(Find("VibrationButton"));

  Press("SettingsButton");
  StepSeconds(0.5);
  Tap({10, 900});
  StepSeconds(0.2);
  EXPECT_FALSE(Find("VibrationButton"));
}

TEST_F(GamePanelTest, MoneyCountsInRealTimeAndShowsAlsoWhenThereIsNone) {
  BootToMenu();
  EXPECT_EQ(TextOf("Money/Main/Counter/Total"), "0");
  EXPECT_EQ(TextOf("SecondaryMoney/Main/Counter/Total"), "0");
  GameDataManager::AddPrimaryMoney(100);
  // Stops game time, so the counter can only move if it runs on real time.
  Time::SetScale(0);
  GameDataManager::AddPrimaryMoney(12, {kEnumValues<FeedbackType>.begin(), kEnumValues<FeedbackType>.end()});
  EXPECT_EQ(TextOf("Counter/Total"), "100");
  StepSeconds(0.45);
  // Halfway through the count: 100 + 12 / 2.
  EXPECT_EQ(TextOf("Counter/Total"), "106");
  EXPECT_EQ(TextOf("Change"), "+12");
  EXPECT_TRUE(Find("Positive/Word") && Find("Positive/Emoji") && Find("Positive/Flight/Piece"));
  StepSeconds(1);
  EXPECT_EQ(TextOf("Counter/Total"), "112");

  // With true the money counter stays while the rest hides; with false it goes too.
  GamePanelUI::Get().CloseHideableObjects(true);
  EXPECT_TRUE(Find("Counter"));
  GamePanelUI::Get().CloseHideableObjects(false);
  EXPECT_FALSE(Find("Counter"));
  GamePanelUI::Get().OpenHideableObjects();

  GameDataManager::OnSpendMoney(112);
  StepSeconds(0.3);
  EXPECT_EQ(TextOf("Change"), "-112");
  StepSeconds(1);
  EXPECT_EQ(TextOf("Money/Main/Counter/Total"), "0");
}

TEST_F(GamePanelTest, TheRestartKeyComesBackAfterAGameThatHidItUntilTheNextOneHidesIt) {
  BootToMenu();
  EXPECT_FALSE(Find("RestartButton"));
  MiniGameManager& game = StartLevel();
  EXPECT_TRUE(Shows("Level 1")) << "the level is named while its restart key is hidden";
  game.FinishMiniGame(false, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  // Asks for the control's own state through the panel, since the lookup by name finds nothing
  // beneath a hidden parent.
  EXPECT_TRUE(Get("GamePanel").Find("Main/Content/Hideable/LevelControls")->IsActive())
      << "beneath the level's result, which hides the panel";
  Press("NextDayButton");
  ASSERT_TRUE(StepUntil([this] { return GameCount() == 1 && Game().Object().IsActiveInScene(); }));
  EXPECT_FALSE(Find("RestartButton"));
}

}  // namespace
}  // namespace zv
