/*
 * Spins the wheel that opens over the menu and compares the slice nearest the pointer with the
 * money or the item that is then paid. A test takes the free spin first, then either the second
 * spin for a rewarded ad or the refusal, after which the wheel goes and the menu takes presses.
 * The slice has to be read while the disc stands still and before the wheel closes. Money is kept
 * across restarts, so the tests that restart compare differences or an expected total.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/microgames/wheel/WheelOfFortuneManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

constexpr MiniGameTypes kHost = MiniGameTypes::MainMenu;

class WheelTest : public RewardTest {
 protected:
  WheelTest() { options.remoteValuesJson = R"({"LevelOrder": "\"3Pa\",\"Aa\""})"; }

  /// The name of the slice that is nearest to the pointer.
  std::string SliceAtPointer() const {
    // Disc and pointer are compared in screen space, so the disc's rotation is accounted for. The
    // nearest child wins, and the first of two equally near ones. The disc must have at least one
    // child, since the result of the search is dereferenced unchecked.
    const Vec2 pointer = ScreenPosition(Get("Body/Pointer"));
    const auto& slices = Get("Body/Disc").Children();
    const auto distance = [&](const GameObject* slice) { return glm::distance(ScreenPosition(*slice), pointer); };
    return (*std::min_element(slices.begin(), slices.end(),
                              [&](auto* a, auto* b) { return distance(a) < distance(b); }))
        ->Name();
  }

  /// Of a wheel that has just been set spinning.
  int AmountWhereItStops() {
    // Call it straight after the press or the ad: 2.5 s brings the disc to rest while the wheel is
    // still there. The slice's name serves to find its text, which must start with a number, as
    // std::stoi throws otherwise.
    StepSeconds(2.5);
    return std::stoi(TextOf(SliceAtPointer()));
  }

  void SpinForFree() {
    Press("FreeSpinButton");
    // The second offer can be pressed only when the first spin is over and its money is booked, so
    // callers can read Money() right after this.
    ASSERT_TRUE(StepUntil([this] { return IsPressable("MegaSpinButton"); }));
  }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }

  bool ReachesMenu() {
    // The wheel must be gone as well as the button pressable, so that a check of the final money
    // or items does not run while the wheel is still paying.
    return StepUntil([this] { return !Find("WheelOfFortune") && IsPressable("PlayButton"); });
  }

  /// Three items, of which only the last is still locked.
  static void GiveTheMenuItems() {
    (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[kHost] = 3;
    // Set from the event, so that the unlocking follows the loading of the data and is repeated at
    // every load, including those after a Restart.
    LevelManager::LevelDataLoaded->Add(
        [](bool) { GameDataManager::SetRewardedItemData(kHost, 1, ItemStatus::Unlock); });
  }
};

TEST_F(WheelTest, BothSpinsPayWhatThePointerShowsAndTheMoneyIsKept) {
  BootToMenu();
  EXPECT_FALSE(Find("PlayButton")) << "the menu waits unseen";

  Press("FreeSpinButton");
  const int first = AmountWhereItStops();
  // The amount can already be read off the disc, but it is paid a little later; the wait below
  // covers that gap.
  EXPECT_EQ(Money(), 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("MegaSpinButton"); }));
  EXPECT_EQ(Money(), first);
  EXPECT_EQ(analytics.Take("GD_Wheel_LastSpin_Completed").size(), 1);

  Press("MegaSpinButton");
  WatchAd();
  EXPECT_FALSE(IsPressable("NoThanksButton"));
  const int total = first + AmountWhereItStops();
  ASSERT_TRUE(ReachesMenu());
  EXPECT_EQ(Money(), total);
  EXPECT_EQ(TextOf("Money/Main/Counter"), std::to_string(total));
  EXPECT_EQ(analytics.Take("UI_Button_Rewarded_SpinMega").size(), 1);
  const auto closings = analytics.Take("GD_LevelComplete");
  ASSERT_EQ(closings.size(), 1);
  EXPECT_EQ(closings[0].At("ScreenName"), sdk::Value("Spinner"));

  // After a restart the total must come from what was saved, not from what was left in memory.
  Restart();
  autoplay::ReachMenu(*this);
  EXPECT_EQ(Money(), total);
  EXPECT_EQ(TextOf("Money/Main/Counter"), std::to_string(total));
}

TEST_F(WheelTest, ThePointerNamesTheWinnerWhateverTheDice) {
  BootToMenu();
  // The option itself is the loop variable, so each Restart runs with the next seed, from 2 to 11.
  for (options.seed = 2; options.seed < 12; ++options.seed) {
    Restart();
    autoplay::ReachMenu(*this);
    // Money from earlier seeds survives the restart, so only the difference belongs to this spin.
    const int before = Money();
    Press("FreeSpinButton");
    const int shown = AmountWhereItStops();
    StepSeconds(1.5);
    EXPECT_EQ(Money() - before, shown) << "seed " << options.seed;
  }
}

TEST_F(WheelTest, AnAdCutShortKeepsTheOfferAndDecliningPaysNothing) {
  BootToMenu();
  SpinForFree();
  // Includes the free spin's pay. The same amount at the end shows that neither the ad closed
  // early nor the refusal paid anything.
  const int money = Money();
  Press("MegaSpinButton");
  WatchAd(false);
  EXPECT_TRUE(IsPressable("MegaSpinButton"));

  Press("NoThanksButton");
  EXPECT_FALSE(IsPressable("MegaSpinButton"));
  EXPECT_TRUE(ReachesMenu());
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(analytics.Take("UI_Button_SpinMega_NoThanks").size(), 1);
}

TEST_F(WheelTest, WithoutAdsItSaysSoAndKeepsTheOffer) {
  options.settingsJson = R"({"ads": "none"})";
  BootToMenu();
  SpinForFree();
  Press("MegaSpinButton");
  Step(15);
  EXPECT_TRUE(Shows("No video available!"));
  EXPECT_TRUE(IsPressable("MegaSpinButton"));
}

TEST_F(WheelTest, TheMegaSpinWinsALockedItem) {
  BootToMenu([] {
    GiveTheMenuItems();
    // Copied by value, because the new template is registered under the same key. The lambda keeps
    // the copy and calls its build, then adds the pictures, so the menu is otherwise built as
    // before.
    MiniGameTemplate menu = *Assets::Find<MiniGameTemplate>(Catalogue::AddressOf(kHost));
    Catalogue::AddTemplate(kHost, {menu.name, [menu](GameObject& root) -> MiniGameManager& {
                                     MiniGameManager& game = menu.build(root);
                                     game.Settings.rewardedObjects = {.RewardedObjectsShowIs2D = true,
                                                                      .RewardedObjectSprites = {"ui/gem", "ui/gem"}};
                                     return game;
                                   }});
  });
  SpinForFree();
  const int money = Money();
  EXPECT_TRUE(Find("Slice0/ItemHolder/Item"));
  Press("MegaSpinButton");
  WatchAd();
  ASSERT_TRUE(ReachesMenu());
  // Item 1 is unlocked by the load handler and item 2 is the only locked one, so the prize must be
  // 2.
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(kHost), 2);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(kHost, 0), ItemStatus::Unlock);
  // The item takes the place of the money on that slice, so the second spin adds nothing.
  EXPECT_EQ(Money(), money);
}

TEST_F(WheelTest, AMainSliceWithNoItemPaysItsMoneyAndLeavesTheItemsAlone) {
  BootToMenu(GiveTheMenuItems);
  bool wonMainSlice = false;
  // Where the disc stops depends on the seed, so seeds from 1 to 39 are tried until one stops at
  // Slice0. The spins before that are checked too: each must pay the amount shown.
  for (options.seed = 1; !wonMainSlice && options.seed < 40; ++options.seed) {
    Restart();
    autoplay::ReachMenu(*this);
    SpinForFree();
    const int before = Money();
    Press("MegaSpinButton");
    WatchAd();
    const int shown = AmountWhereItStops();
    // Read before ReachesMenu, which returns only once the wheel and its slices are gone.
    wonMainSlice = SliceAtPointer() == "Slice0";
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(Money() - before, shown);
  }
  // Without this the test would pass even if no seed had reached the case it is about.
  EXPECT_TRUE(wonMainSlice);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(kHost), 0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(kHost, 2), ItemStatus::Lock);
}

TEST_F(WheelTest, ALevelLoadedWhileAWheelTurnsBringsItsOwnWheelAlone) {
  options.remoteValuesJson = R"({"LevelOrder": "\"3Pa\",\"3Aa\""})";
  BootToMenu();
  Press("FreeSpinButton");
  // A spin takes up to 2.5 s, so after 0.5 s the first wheel is still turning and has not paid.
  StepSeconds(0.5);
  LevelManager::Instance->LoadLevel(1, false);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeSpinButton"); }));
  EXPECT_EQ(Scene::Root().GetAllInChildren<wheel::WheelOfFortuneManager>().size(), 1u);
  // Taken with the new wheel up and the old one gone, so a late payment from the old one would
  // show as a surplus over `won`.
  const int before = Money();

  Press("FreeSpinButton");
  const int won = AmountWhereItStops();
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NoThanksButton"); }));
  EXPECT_EQ(Money() - before, won) << "the old wheel pays nothing more";
  Press("NoThanksButton");
  EXPECT_TRUE(StepUntil([this] { return !Find("WheelOfFortune") && Game().Object().IsActiveInScene(); }));
  EXPECT_EQ(Game().GameType(), MiniGameTypes::DrawCircle);
}

TEST_F(WheelTest, AWheelThatFailsToLoadDoesNotHoldUpTheMenu) {
  ExpectLog(LogType::Error, "Loading asset from reference was not succeded!");
  // Withdrawn in the boot's callback, before the wheel is asked for, so the load itself fails and
  // the menu has to come up without it.
  BootToMenu([] { Assets::Withdraw("microgames/Spinner"); });
  EXPECT_TRUE(ReachesMenu());
}

}  // namespace
}  // namespace zv
