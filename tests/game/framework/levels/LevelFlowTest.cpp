/*
 * Boots the whole game and drives it from the menu through levels, restarts and results. Remote
 * values choose the level order and the locked games, while replaced assets and a scripted network
 * create the failures. These have to be in place by the time the boot reads them, so they are set
 * in the options or in the callback given to the boot. Results are read from the session, the
 * saved data, the log and the analytics events.
 */
#include "engine/assets/Assets.h"
#include "engine/storage/Preferences.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/prompts/ConnectionCheckerManager.h"
#include "services/Services.h"
#include "tests/game/LevelTest.h"
#include "tests/support/ScriptedServices.h"

namespace zv {
namespace {

class LevelFlowTest : public LevelTest {
 protected:
  /// Boots with these games' templates missing, whatever the catalogue holds.
  void BootWithout(std::vector<MiniGameTypes> missing) {
    BootToMenu([missing] {
      // The list is copied, thinned out and registered under the same address, so the object found
      // there is not itself changed.
      MiniGamesPrefabList list = *Assets::Find<MiniGamesPrefabList>(MiniGamesPrefabList::kAddress);
      for (const MiniGameTypes type : missing) list.MiniGamePrefabs[static_cast<size_t>(type)].clear();
      Assets::Register(MiniGamesPrefabList::kAddress, list);
    });
  }

  ScriptedReachability& BootOffline() {
    // The service container owns the scripted network. The pointer is filled in during the boot
    // and lets a test change the connection afterwards.
    ScriptedReachability* network = nullptr;
    BootToMenu([&] {
      network = &services::Services::Provide<services::Reachability>(std::make_unique<ScriptedReachability>());
      network->isReachable = false;
    });
    return *network;
  }
};

TEST_F(LevelFlowTest, AWonLevelPaysOnceWaitsForItsCelebrationAndIsCounted) {
  BootToMenu();
  MiniGameManager& game = StartLevel();
  std::vector<LevelResultParameters> results;
  LevelManager::LevelSessionCompleted->Add([&](const LevelResultParameters& result) { results.push_back(result); });
  game.Settings.endGameScore = 40;
  game.GainScore(2);
  game.FinishMiniGame(true, 0.1f);
  // The second finish reports a loss and must be ignored: one result arrives, and it is a success.
  game.FinishMiniGame(false, 0);

  StepSeconds(1.1);  // The flight less half a second, and half a second of snapshot, make 1.2.
  EXPECT_TRUE(results.empty());
  // Neither the 2 points gained nor the 40 for the win are paid before the result. Afterwards the
  // total is 42.
  EXPECT_EQ(GameDataManager::Score(), 0);
  StepSeconds(0.2);
  ASSERT_EQ(results.size(), 1);
  EXPECT_TRUE(results[0].success);
  EXPECT_EQ(results[0].endScore, 40);
  EXPECT_EQ(GameCount(), 0);
  EXPECT_EQ(GameDataManager::Score(), 42);
  EXPECT_EQ(GameDataManager::GetCurrentLevel(), 1);
  EXPECT_EQ(Preferences::GetInt("MiniGamePlayed_A"), 1);
}

TEST_F(LevelFlowTest, ARestartDropsTheEarningsAndLeavesOneFreshGameHoweverOftenItIsAsked) {
  BootToMenu();
  MiniGameManager& game = StartLevel();
  // This reference turns false when the first game is destroyed, which tells a replaced game from
  // one that was merely reset.
  const Ref<MiniGameManager> first = game;
  game.GainScore(7);
  // Three requests from two places arrive before a frame has run, and together they must produce
  // one new game.
  game.RestartMiniGame();
  game.RestartMiniGame();
  LevelManager::Instance->RestartLevel();
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(GameCount(), 1);
  EXPECT_EQ(LevelManager::Session().Score, 0);

  Game().FinishMiniGame(false, 0.1f);
  StepSeconds(0.7);
  EXPECT_EQ(GameCount(), 0);
  // The 7 points earned before the restart must not turn up in the total either.
  EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(LevelFlowTest, TheSearchPassesAnyMixOfMissingAndLockedGames) {
  options.remoteValuesJson =
      R"({"LevelOrder": "\"Ba\",\"Ba\",\"Ba\",\"Ba\",\"Ba\",\"Ba\",\"Ca\",\"Aa\"", "REWARDED_GAMES": "Ca"})";
  ExpectLog(LogType::Exception, "Address of minigame is not valid");
  ExpectLog(LogType::Exception, "NO COMPATIBLE MINI GAME, ABORTING!!");
  BootWithout({MiniGameTypes::DrawSquare});
  EXPECT_EQ(StartLevel().GameType(), MiniGameTypes::DrawCircle);
  EXPECT_EQ(LevelManager::Session().CurrentLevelIndex, 7);
  EXPECT_EQ(analytics.Take("CG_MGS_NoMinigame_Exception").at(0).At("LevelTag"), sdk::Value("Ba"));
}

TEST_F(LevelFlowTest, WithEveryGameLockedOrMissingThePlayerStaysAtTheMenuAndKeepsTheCounter) {
  ExpectLog(LogType::Exception, "Address of minigame is not valid");
  ExpectLog(LogType::Exception, "NO COMPATIBLE MINI GAME, ABORTING!!");
  int errors = 0;
  // The first round locks nothing but lacks both templates; the second has both templates but
  // locks both games.
  for (const char* locked : {"", "Aa-Ba"}) {
    SCOPED_TRACE(locked);
    // Doubled braces come out as single ones, and only the last pair is replaced by the locked
    // games.
    options.remoteValuesJson = fmt::format(R"({{"LevelOrder": "\"Aa\",\"Ba\"", "REWARDED_GAMES": "{}"}})", locked);
    BootWithout(*locked ? std::vector<MiniGameTypes>{}
                        : std::vector{MiniGameTypes::DrawCircle, MiniGameTypes::DrawSquare});
    EXPECT_EQ(StartLevel().GameType(), MiniGameTypes::MainMenu);
    EXPECT_EQ(GameCount(), 1);
    EXPECT_EQ(GameDataManager::GetCurrentLevel(), 0);
    // The log is counted across both rounds, so the expected total grows from 1 to 2.
    EXPECT_EQ(CountLog(LogType::Error, "No level can be played"), ++errors);
  }
}

TEST_F(LevelFlowTest, TheMenuAndAGameBothWaitForAConnection) {
  ScriptedReachability& network = BootOffline();
  EXPECT_TRUE(Shows("No connection"));
  EXPECT_FALSE(IsPressable("PlayButton"));
  network.isReachable = true;
  // The popup has to notice the connection by itself within this half second, since nothing is
  // pressed.
  StepSeconds(0.5);
  EXPECT_TRUE(IsPressable("PlayButton"));
  EXPECT_EQ(analytics.Take("NoConnectionPopUp_Open").size(), 1);
  EXPECT_EQ(analytics.Take("NoConnectionPopUp_Close").size(), 1);

  network.isReachable = false;
  autoplay::OpenGame(*this, MiniGameTypes::DrawCircle);
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("No connection"));
}

TEST_F(LevelFlowTest, TheNoConnectionPopupShowsWhenItIsReopenedDuringItsScaleOut) {
  BootOffline();
  ConnectionCheckerManager::Instance->ClosePopup();
  // Six frames are meant to land within the scale-out. If that animation ran on after the
  // reopening, the card would not end at full scale.
  Step(6);
  ConnectionCheckerManager::Instance->OpenPopup();
  StepSeconds(1);
  EXPECT_EQ(Get("NoConnectionPopup/Main/Card").LocalScale().x, 1);
}

TEST_F(LevelFlowTest, AnIdlePlayerGetsAnInterstitialOnlyWhereTheConfigurationSaysSo) {
  for (const bool isEnabled : {false, true}) {
    // A bool is formatted as true or false, which is also valid JSON.
    options.remoteValuesJson = fmt::format(R"({{"LevelOrder": "Aa", "NoTouchInterstitialEnabled": {}}})", isEnabled);
    BootToMenu();
    StepSeconds(10);
    EXPECT_EQ(analytics.Take("AD_INT_SHOWN_NT").size(), isEnabled ? 1 : 0);
  }
}

}  // namespace
}  // namespace zv
