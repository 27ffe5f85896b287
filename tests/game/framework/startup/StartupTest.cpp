/*
 * Follows the game from boot to a usable menu, including slow or repeated fetches, missing assets
 * and unusable level orders. Each test prepares its condition before or during the boot, then
 * judges the outcome by what is shown, pressable, logged or sent as an event.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/framework/startup/GameManager.h"
#include "services/Services.h"
#include "tests/game/LevelTest.h"
#include "tests/support/ScriptedServices.h"

namespace zv {
namespace {

using sdk::TembrixSDK;
using StartupTest = LevelTest;

TEST_F(StartupTest, TheLoadingScreenWaitsForASlowFetchAndThenLetsThePlayerIn) {
  ScriptedRemoteConfig* remote = nullptr;
  BootGame([&] {
    // This replaces the remote configuration during the boot, and its fetch stays open until the
    // test calls FinishFetch.
    remote = &services::Services::Provide<services::RemoteConfigService>(std::make_unique<ScriptedRemoteConfig>());
  });
  Press("ContinueButton");
  StepSeconds(8);
  // The bar stops just short of full for as long as the fetch is open, however long that takes.
  EXPECT_NEAR(Get("LoadingScreen/Progress/Bar").Get<Image>()->FillAmount(), 0.96f, 0.001f);
  EXPECT_FALSE(GameManager::Initialized());

  remote->FinishFetch();
  // The end of the fetch does not open the menu at once. After 1.6 s it is still closed, and by 2
  // s both the button and the event are there.
  StepSeconds(1.6);
  EXPECT_FALSE(IsPressable("PlayButton"));
  EXPECT_FALSE(TembrixSDK::IsEventEmitted(sdk::events::kAppReadyToInteract));
  StepSeconds(0.4);
  EXPECT_TRUE(IsPressable("PlayButton"));
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(sdk::events::kAppReadyToInteract));
  EXPECT_TRUE(StepUntil([&] { return Shows("Ad"); }));
}

TEST_F(StartupTest, AStartThatStopsSaysSoOnTheScreen) {
  // The first two cases withdraw an asset that the start needs. The third fails through its level
  // order, which yields no level.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {MiniGamesPrefabList::kAddress, "Aa", kLoadFailedText},
      {Catalogue::AddressOf(MiniGameTypes::MainMenu), "Aa", kLoadFailedText},
      {"", "AJa", "No Levels Found!"},
  };
  for (const auto& [withdrawn, order, error] : cases) {
    SCOPED_TRACE(withdrawn);
    // The log keeps its entries from earlier cases, two of which share a text, so only the
    // increase is compared.
    const int errorsBefore = CountLog(LogType::Error, error);
    options.remoteValuesJson = fmt::format(R"({{"LevelOrder": "{}"}})", order);
    BootToMenu([address = withdrawn] { Assets::Withdraw(address); });
    EXPECT_TRUE(Shows("The game could not start"));
    EXPECT_FALSE(IsPressable("SettingsButton"));
    EXPECT_EQ(GameCount(), 0);
    EXPECT_EQ(CountLog(LogType::Error, error), errorsBefore + 1);
  }
}

TEST_F(StartupTest, AFaultyLevelOrderGivesWayToTheBuiltInOne) {
  options.remoteValuesJson = R"({"LevelOrder": "\"Aa\",\"Nonsense\""})";
  BootToMenu();
  EXPECT_TRUE(IsPressable("PlayButton"));
  // One bad entry rejects the whole order: the valid Aa is not kept, and the built-in 33 levels
  // are used.
  EXPECT_EQ(GameConfig::LevelOrder().size(), 33);
  EXPECT_FALSE(Shows("could not start"));
}

TEST_F(StartupTest, ASecondFetchLeavesTheRunningGameAlone) {
  BootToMenu();
  autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
  // Turns false if the second fetch causes the running game to be rebuilt.
  const Ref<GameObject> dot = Get("CenterPoint");
  TembrixSDK::SendSDKEvent(sdk::events::kFetchingCompleted);
  StepSeconds(3);
  EXPECT_TRUE(dot);
  EXPECT_EQ(GameCount(), 1);
  Press("SettingsButton");
  // A second set of listeners would toggle the sound twice, off and on again. One OFF event
  // without an ON event rules that out.
  Press("SoundButton");
  EXPECT_EQ(analytics.Take("UI_Button_SoundOFF").size(), 1);
  EXPECT_TRUE(analytics.Take("UI_Button_SoundON").empty());
}

TEST_F(StartupTest, EventsCarryTheGamesStartedAndTheSessionsLevel) {
  BootToMenu();
  // Three results raise the started count to 3 without any level being loaded, so the tag remains
  // that of the session at the menu.
  for (int start = 0; start < 3; ++start) RateUsManager::OnLevelSessionCompleted(false);
  TembrixSDK::SendAnalyticEvent("Probe", {}, sdk::kWithGameProgress);
  const sdk::ValueMap data = analytics.Take("Probe").at(0);
  EXPECT_EQ(data.At("LevelIndex"), sdk::Value(3));
  EXPECT_EQ(data.At("LevelTag"), sdk::Value("Ea"));
}

}  // namespace
}  // namespace zv
