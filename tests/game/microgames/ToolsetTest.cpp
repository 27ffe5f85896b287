/*
 * Boots the whole game into a level whose tools can be free, bought or won with an ad, and checks
 * what pressing each key does to the stored selection, the lock status, the money, the knife's
 * picture and the analytics. StartLevel does the common work: it boots, subscribes the level
 * counter, adds the money, loads level 0 and waits for the keys. Status and selection are read
 * from GameDataManager, so the tests compare stored data with what the scene shows. Options are
 * changed before StartLevel, since the boot happens inside it.
 */
#include "engine/animation/Animator.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"
#include "tools/autoplay/Player.h"

namespace zv {
namespace {

constexpr auto kSlice = MiniGameTypes::Slice;
constexpr int kPrice = 250;

/// Levels of Slice with its three knives in the toolset: free, bought for 250 and won with a rewarded ad.
class ToolsetTest : public RewardTest {
 protected:
  // The values are quoted strings inside a JSON string, hence the escaped quotes. A test that
  // needs other values replaces the whole text, so it must repeat the entries that it still wants.
  ToolsetTest() { options.remoteValuesJson = R"({"LevelOrder": "\"AAa\"", "GamesHavingToolset": "\"AA\""})"; }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static ItemStatus Status(int tool) { return GameDataManager::GetRewardedItemData(kSlice, tool); }
  static int Selected() { return GameDataManager::GetSelectedRewardedItem(kSlice); }

  // Looks the window up afresh on each call and gives null once it has left the list, so a test
  // can use the result as "is it open". Empty entries in the list are skipped.
  static MicroGameManager* Toolset() {
    for (const auto& open : MicroGameSystemManager::Instance->OpenMicroGames()) {
      if (open && open->MicroGameType == MicroGameTypes::Toolset) return open.Get();
    }
    return nullptr;
  }

  // `prepare` runs inside the boot's callback, for changes that must be in place before the level
  // loads. The money is added after the boot but before LoadLevel, so the tools open with it
  // already there.
  void StartLevel(int money = 0, std::function<void()> prepare = {}) {
    BootToMenu([this, prepare] {
      LevelManager::LevelSessionCompleted->Add([this] { ++levelsCompleted; });
      if (prepare) prepare();
    });
    GameDataManager::AddPrimaryMoney(money);
    LevelManager::Instance->LoadLevel(0, false);
    AwaitTools();
  }

  void AwaitTools() {
    // Both conditions are needed: the key must take presses, and the game under it must be active,
    // because the tests go on to use both.
    ASSERT_TRUE(StepUntil([this] { return IsPressable("RewardedToolButton") && Game().Object().IsActiveInScene(); }));
  }

  /// Ends the level, and waits for the next one to be under way.
  void EndLevel() {
    // Taken before the finish, so that a completion raised at any moment from then on is noticed,
    // even one raised within FinishMiniGame itself.
    const int before = levelsCompleted;
    Game().FinishMiniGame(true, 0);
    ASSERT_TRUE(StepUntil([this, before] { return levelsCompleted > before; }));
  }

  // False both for an object that does not exist and for one that is inactive, so an EXPECT_FALSE
  // on it does not tell the two apart.
  bool Shown(std::string_view name) const {
    const GameObject* object = Find(name);
    return object && object->IsActiveInScene();
  }

  bool KnifeShows(std::string_view art) const {
    return Get("Knife").Get<SpriteRenderer>()->GetSprite() == Sprite::Named(art);
  }

  size_t Sent(std::string_view event) { return analytics.Take(event).size(); }

  int levelsCompleted = 0;
};

TEST_F(ToolsetTest, EachToolIsPaidForOnceAndThenOnlySelected) {
  // 250 for the tool and 50 over: the purchase must leave exactly 50, too little to pay for it a
  // second time.
  StartLevel(kPrice + 50);
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(KnifeShows("slice/knife"));
  EXPECT_TRUE(Shown("Tool1/Lock"));

  Press("BuyToolButton");
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Status(0), ItemStatus::Unlock);
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy"), 1u);
  EXPECT_FALSE(Shown("Tool1/Lock"));
  // The selection is stored at once, but the knife in the game is given a moment to change its
  // picture.
  StepSeconds(0.2);
  EXPECT_TRUE(KnifeShows("slice/cleaver")) << "the game cuts with the new knife";

  AwaitAd();
  Press("RewardedToolButton");
  EXPECT_EQ(Sent("UI_Button_Rewarded_ToolBox_Get"), 1u);
  WatchAd();
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Status(1), ItemStatus::Unlock);
  EXPECT_TRUE(KnifeShows("slice/golden_knife"));
  EXPECT_TRUE(Toolset()) << "it stays for the level";

  // Owned tools are picked up with no payment, no ad and no analytics; the decline key always takes the free one.
  for (const auto& [button, tool] :
       {std::pair{"FreeToolButton", 0}, {"BuyToolButton", 1}, {"RewardedToolButton", 2}, {"FreeToolButton", 0}}) {
    Press(button);
    Step(10);
    EXPECT_EQ(Selected(), tool) << button;
    EXPECT_FALSE(Find("CloseAdButton")) << button;
  }
  EXPECT_EQ(Money(), 50);
  // Take hands each event out once: the earlier checks consumed the two paid presses, so whatever
  // is counted here comes from the loop.
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy") + Sent("UI_Button_Rewarded_ToolBox_Get"), 0u);

  EndLevel();
  AwaitTools();
  EXPECT_FALSE(Shown("Tool1/Lock"));
  EXPECT_FALSE(Shown("Tool2/Lock"));
  EXPECT_FALSE(Shown("Tool2/VideoTag")) << "the next level remembers what was won";
}

TEST_F(ToolsetTest, WithoutMoneyOrAnAdTheToolStaysLockedAndAMoneyChangeElsewhereRefreshesThePrice) {
  options.settingsJson = R"({"ads": "none"})";
  StartLevel();
  EXPECT_TRUE(Shown("PriceLocked"));
  EXPECT_FALSE(Shown("PriceAvailable"));
  Press("BuyToolButton");
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy"), 1u) << "the press is counted all the same";
  EXPECT_EQ(Status(1), ItemStatus::Lock);
  EXPECT_EQ(Selected(), 0);

  Press("RewardedToolButton");
  Step(15);
  EXPECT_TRUE(Shows("No video available!"));
  EXPECT_EQ(Status(2), ItemStatus::Lock);

  // 0 + 250 is exactly the price, so this also checks that having just enough counts as enough.
  GameDataManager::AddPrimaryMoney(kPrice);  // As a money balloon or the wheel pays.
  EXPECT_TRUE(Shown("PriceAvailable"));
  EXPECT_FALSE(Shown("PriceLocked"));
}

TEST_F(ToolsetTest, TheLevelEndClosesItAndForcingTheCloseOnlySpeedsItUp) {
  StartLevel();
  // Refers to the window's object without keeping it alive, so the later check shows that the
  // object itself is destroyed and not merely taken off the list.
  const Ref<GameObject> root = Toolset()->Root();
  Game().FinishMiniGame(true, 0);
  Step();
  ASSERT_TRUE(Toolset() && Toolset()->IsClosing());
  Toolset()->ForceMicroGameClosing(false);
  EXPECT_TRUE(Toolset()) << "it plays its closing, three times as fast";
  EXPECT_FLOAT_EQ(Get("Tray").Get<Animator>()->CurrentSpeed(), 3);
  // At speed 3, 0.15 s plays 0.45 s of the closing, which is enough for it to run out.
  StepSeconds(0.15);
  EXPECT_FALSE(Toolset());
  EXPECT_FALSE(root);
  EXPECT_FALSE(Find("FreeToolButton"));
  const auto closings = analytics.Take("GD_LevelComplete");
  ASSERT_EQ(closings.size(), 1u);
  EXPECT_EQ(closings[0].At("ScreenName"), sdk::Value("Toolset"));
  ASSERT_TRUE(StepUntil([this] { return levelsCompleted == 1; })) << "the level goes on to its end";
}

TEST_F(ToolsetTest, NoneIsLeftOverTheGameThatNextBringsAfterTheResult) {
  StartLevel();
  const Ref<GameObject> played = Game().Object();
  // Ends the game by way of its adapter, with a result, so that the level is left through the
  // NextButton. The cast is unchecked and relies on this game being a GameAdapter.
  static_cast<GameAdapter&>(Game()).Finish(50);
  Press("NextButton");
  ASSERT_TRUE(StepUntil([&played] { return !played; })) << "another game comes";
  StepSeconds(1);
  // The list and the scene are checked separately: a window could leave the list while its object
  // stayed behind.
  EXPECT_TRUE(MicroGameSystemManager::Instance->OpenMicroGames().empty());
  EXPECT_FALSE(Scene::Root().GetInChildren<MicroGameManager>());
  EXPECT_FALSE(Find("FreeToolButton"));
}

// Random taps land on the tools too: they may buy one or open an ad, but the level still plays out and ends.
TEST_F(ToolsetTest, FlailingOverTheToolsAndTheBarLeavesNoDeadEnd) {
  options.remoteValuesJson = R"({"LevelOrder": "\"AAa\"", "GamesHavingToolset": "\"AA\"", "ProgressionCycle": 2})";
  for (const uint64_t seed : {1, 2, 3}) {
    StartLevel(1000);
    autoplay::Player player(*this, autoplay::kCareless, seed);
    EXPECT_TRUE(player.FlailRun(180).has_value()) << "seed " << seed;
    // Taken before the finish, while the toolset is still open; afterwards Toolset() may be null.
    const Ref<GameObject> tools = Toolset()->Root();
    Game().FinishMiniGame(true, 0);
    EXPECT_TRUE(StepUntil([this] { return levelsCompleted == 1; }, 20)) << "seed " << seed;
    EXPECT_FALSE(tools) << "seed " << seed;
    // StartLevel boots again in each round, so the game is quit first. The fixture outlives all
    // three rounds, so the counter must go back to 0 for the wait on exactly 1 to hold.
    Quit();
    levelsCompleted = 0;
  }
}

// A game that lists fewer pictures than it has tools shows those keys bare.
TEST_F(ToolsetTest, AGameWithoutPicturesStillOffersItsTools) {
  options.remoteValuesJson = R"({"LevelOrder": "\"Aa\"", "GamesHavingToolset": "\"A\""})";
  // The item count is changed in the prepare step, so the level already finds three tools for this
  // game when it loads.
  StartLevel(0, [] { (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[MiniGameTypes::DrawCircle] = 3; });
  EXPECT_FALSE(Shown("Tool0/FreeToolButton/Face/Picture"));
  Press("FreeToolButton");
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::DrawCircle), 0);
}

TEST_F(ToolsetTest, OnlyTheRemoteListOpensIt) {
  options.remoteValuesJson = R"({"LevelOrder": "\"AAa\""})";
  // StartLevel cannot be used here: it waits for a tool key, and this test expects none to come.
  BootToMenu();
  LevelManager::Instance->LoadLevel(0, false);
  ASSERT_TRUE(StepUntil([] { return Game().GameType() == kSlice && Game().Object().IsActiveInScene(); }));
  // Gives a toolset the time to open; checked at once, its absence would prove little.
  StepSeconds(1);
  EXPECT_FALSE(Find("FreeToolButton"));
}

}  // namespace
}  // namespace zv
