/*
 * Plays the chest room by taps, button presses and ads, then checks the money, the analytics
 * events and whether the level resumes. The fixture's level order opens the room when level 0 is
 * loaded; the last test turns that order around, so that the room follows a level instead. The
 * usual path is to open the room, tap chests, step time until their lids have paid, and leave.
 * Money is paid later than the tap, so the steps between tap and check decide what each
 * expectation proves.
 */
#include "engine/scene/Scene.h"
#include "engine/text/WorldText.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

/// The chest room before a level of the circle. Chest0 to Chest4 hold coins, Chest5 to Chest7 gems.
class ChestroomTest : public RewardTest {
 protected:
  ChestroomTest() { options.remoteValuesJson = R"({"LevelOrder": "\"8Aa\"", "KeyUsingGames": "\"A\""})"; }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static int Gems() { return GameDataManager::SecondaryScore(); }

  // Returns void because ASSERT_TRUE needs that. The button being pressable tells that the room is
  // up, and the ad is awaited here so that a test can use an ad offer at once.
  void OpenRoom() {
    BootToMenu();
    LevelManager::Instance->LoadLevel(0, false);
    ASSERT_TRUE(StepUntil([this] { return IsPressable("LeaveButton"); }));
    AwaitAd();
  }

  void TapChest(const std::string& chest) { Tap(ScreenPosition(Get(chest + "/Body/Treasure"))); }

  /// What an opened chest holds, as its label shows, or is about to.
  int Amount(const std::string& chest) const {
    // Call this only for a chest that a key or an ad has opened: Find's result is used unchecked,
    // and a closed chest has no amount label.
    return std::stoi(Get(chest).Find("Label/Amount")->GetInChildren<WorldText>()->GetText());
  }

  /// Opens the chests with keys and, once each has paid, checks the amounts.
  int OpenChests(std::initializer_list<const char*> chests) {
    // All taps come before the one wait, so the chests open side by side. Three chests give a
    // total between 150 and 1500.
    for (const char* chest : chests) TapChest(chest);
    StepSeconds(1);
    int total = 0;
    for (const char* chest : chests) {
      const int amount = Amount(chest);
      EXPECT_GE(amount, 50);
      EXPECT_LE(amount, 500);
      total += amount;
    }
    return total;
  }

  bool LevelGoesOn() {
    return StepUntil(
        [] { return Game().Object().IsActiveInScene() && Game().GameType() == MiniGameTypes::DrawCircle; });
  }

  void ExpectClosedOnce() {
    // Each count must be exactly one: none would mean that the closing was not reported, two that
    // it ran twice.
    EXPECT_EQ(analytics.Take("UI_Screen_ChestRoom_Close").size(), 1u);
    const auto closings = analytics.Take("GD_LevelComplete");
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].At("ScreenName"), sdk::Value("Chestroom"));
    for (const auto& open : MicroGameSystemManager::Instance->OpenMicroGames()) {
      EXPECT_NE(open->MicroGameType, MicroGameTypes::Chestroom);
    }
    EXPECT_FALSE(Find("KeyRack"));
  }
};

TEST_F(ChestroomTest, EveryChestPaysOnceAlsoWhenTheRoomIsLeftAsItsLidRises) {
  OpenRoom();
  TapChest("Chest0");
  // The second tap must neither pay nor cost a key. The room starts with three, so Chest5 and
  // Chest1 below can both open only if Chest0 has used just one.
  TapChest("Chest0");
  StepSeconds(1);
  const int first = Amount("Chest0");
  EXPECT_EQ(Money(), first);

  TapChest("Chest5");
  TapChest("Chest1");
  StepSeconds(0.1);
  EXPECT_EQ(Money(), first) << "the lid is not up yet";
  // The labels already hold the amounts while the money still lags behind. With 100 from Chest0
  // and 200 in Chest1, the money stays at 100 until LeaveButton pays the rest and makes it 300.
  const int coins = first + Amount("Chest1");
  const int gems = Amount("Chest5");
  Press("LeaveButton");
  EXPECT_EQ(Money(), coins);
  EXPECT_EQ(Gems(), gems);
  ExpectClosedOnce();
  EXPECT_TRUE(LevelGoesOn());
  // Two seconds are longer than an opening takes, so a payment still pending from the lids would
  // show here.
  StepSeconds(2);
  EXPECT_EQ(Money(), coins) << "and never again";
}

TEST_F(ChestroomTest, TheExtraKeysComeOnceAndTheRoomLeavesItselfASecondAfterTheLast) {
  OpenRoom();
  EXPECT_FALSE(Find("MoreKeysButton")) << "while there are keys to use";
  int coins = OpenChests({"Chest0", "Chest1", "Chest2"});
  // The three keys are spent, so this tap must leave the chest closed.
  TapChest("Chest3");
  StepSeconds(1);
  EXPECT_FALSE(Find("Chest3/Label/Amount")) << "no key is left";
  EXPECT_TRUE(IsPressable("LeaveButton")) << "the room waits for the player";

  Press("MoreKeysButton");
  WatchAd();
  EXPECT_FALSE(Find("MoreKeysButton"));
  const auto offers = analytics.Take("UI_Button_Rewarded_MoreKeys");
  ASSERT_EQ(offers.size(), 1u);
  // The offer reports the coins earned before it, so it is compared before the next chests are
  // added.
  EXPECT_EQ(offers[0].At("PrimaryMoneyEarned"), sdk::Value(coins));
  coins += OpenChests({"Chest3", "Chest4"});
  TapChest("Chest6");
  const int gems = Amount("Chest6");
  // Half a second after the last key the player leaves by hand. The second that follows gives the
  // room time to leave by itself as well, which must not close it again.
  StepSeconds(0.5);
  Press("LeaveButton");
  StepSeconds(1);
  EXPECT_EQ(Money(), coins);
  EXPECT_EQ(Gems(), gems);
  ExpectClosedOnce();
  EXPECT_TRUE(LevelGoesOn());
}

TEST_F(ChestroomTest, TheMegaChestOpensForItsOwnAdAndCountsApartFromTheOthers) {
  OpenRoom();
  const int coins = OpenChests({"Chest0"});
  TapChest("MegaChest");
  // An ad that is broken off pays nothing and leaves the chest closed for another try.
  WatchAd(false);
  StepSeconds(1);
  EXPECT_EQ(Money(), coins);

  AwaitAd();
  TapChest("MegaChest");
  WatchAd();
  StepSeconds(1);
  const int mega = Amount("MegaChest");
  EXPECT_GE(mega, 750);
  EXPECT_LE(mega, 1500);
  EXPECT_EQ(Money(), coins + mega);
  // The tap with the broken-off ad counts too, hence two events for one payment.
  EXPECT_EQ(analytics.Take("UI_Button_Rewarded_Chest").size(), 2u);

  TapChest("MegaChest");
  Press("LeaveButton");
  EXPECT_EQ(Money(), coins + mega);
  const auto closing = analytics.Take("UI_Screen_ChestRoom_Close");
  ASSERT_EQ(closing.size(), 1u);
  // With 200 coins from Chest0 and 1000 from the mega chest, the player has 1200 but the closing
  // reports 200.
  EXPECT_EQ(closing[0].At("TotalPrimaryMoney"), sdk::Value(coins));
}

TEST_F(ChestroomTest, AfterALevelItHoldsUpTheResultUntilItIsLeft) {
  // Replaces the constructor's order, and must do so before the boot.
  options.remoteValuesJson = R"({"LevelOrder": "\"Aa8\"", "KeyUsingGames": "\"A\""})";
  BootToMenu();
  int completed = 0;
  LevelManager::LevelSessionCompleted->Add([&] { ++completed; });
  LevelManager::Instance->LoadLevel(0, false);
  ASSERT_TRUE(StepUntil([this] { return Find("KeyBalloon/Element/Balloon") && Game().Object().IsActiveInScene(); }));
  Game().FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("LeaveButton"); }));
  // The level has ended but its completion waits for the room, so the counter must stand still for
  // as long as the player stays.
  StepSeconds(2);
  EXPECT_EQ(completed, 0);
  Press("LeaveButton");
  EXPECT_TRUE(StepUntil([&] { return completed == 1; }));
  EXPECT_FALSE(Find("KeyRack"));
}

}  // namespace
}  // namespace zv
