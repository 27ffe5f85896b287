/*
 * Checks when micro game offers open around a level, what they hold up and how they are bought,
 * earned and closed. Register puts a test Offer behind a chosen kind. The offers and the level
 * events write to one shared list of notes, and its order shows whether the level waited. The last
 * test leaves out the test offers and asks the rules of the real kinds.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

using Notes = std::vector<std::string>;

/// An offer with all three buttons, which notes what it grants and takes a second to close.
class Offer : public MicroGameManager {
 public:
  Offer(MicroGameSettings settings, Notes& notes) : MicroGameManager(settings), _notes(notes) {}

 private:
  void DoOnRewardedAdWatched() override { _notes.push_back("earned"); }
  void DoOnBoughtWithMoney() override { _notes.push_back("bought"); }
  void OnMicroGameClosing(bool watched) override {
    // Closing ends only when DeActivateMicroGame is called, one second later. The delay must be
    // unscaled: an offer with a time scale of 0 stops scaled time and would otherwise wait for
    // ever.
    Tween::DelayedCall(Object(), 1, [=, this] { DeActivateMicroGame(watched); }).Unscaled();
  }

  // Refers to the fixture's list, which therefore has to outlive every offer.
  Notes& _notes;
};

class MicroGameTest : public RewardTest {
 protected:
  /// Its object is named as its kind, and its rule lets it open always.
  void Register(MicroGameTypes kind, MicroGameSettings settings, bool staysOpen = false, bool closesLate = false) {
    // Mutable because each build writes its own three buttons into the captured settings before
    // handing them to the offer.
    const auto build = [this, settings](GameObject& root) mutable -> MicroGameManager& {
      const auto button = [&root](const char* name, float y) {
        return &ui::Node(root, name, Place::Center({0, y}, {300, 130})).Add<Button>();
      };
      settings.rewardedButton = button("Watch", 200);
      settings.buyMoneyButton = button("Buy", 0);
      settings.noThanksButton = button("Decline", -200);
      return root.Add<Offer>(settings, notes);
    };
    RegisterMicroGame(
        kind, {std::string(ToString(kind)), build},
        MicroGameOpenCondition{[](const MicroGameOccasion&) { return true; }, true, staysOpen, closesLate});
  }

  void NoteTheLevel() {
    LevelManager::LevelSessionStarted->Add([this] { notes.push_back("started"); });
    LevelManager::LevelSessionCompleted->Add([this] { notes.push_back("completed"); });
  }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }

  Notes notes;
};

TEST_F(MicroGameTest, AnOfferBeforeALevelHoldsItUpAndTheWheelAfterItHoldsUpTheResult) {
  // "2Pa3" means micro game 2, the mystery box, before level Pa and micro game 3, the wheel, after
  // it.
  options.remoteValuesJson = R"({"LevelOrder": "\"2Pa3\"", "PrimaryMoneyBubbleGames": "E"})";
  BootToMenu([this] {
    Register(MicroGameTypes::MysteryBox, {.timeScale = 0});
    NoteTheLevel();
  });
  EXPECT_EQ(Time::Scale(), 0);
  Press("Decline");
  EXPECT_FALSE(Find("Balloon"));
  // Declining only begins the closing. The level must not start until the offer's second has
  // passed, hence the 1.1 seconds below.
  EXPECT_EQ(notes, Notes{});
  StepSeconds(1.1);
  EXPECT_EQ(notes, Notes{"started"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Find("Balloon"));

  Game().FinishMiniGame(true, 0);
  Press("FreeSpinButton");
  EXPECT_FALSE(Find("Balloon"));
  EXPECT_FALSE(Find("Backdrop/Canvas/Picture")) << "it would hide the wheel";
  Press("NoThanksButton");
  // The game has finished, but its completion is announced only once the wheel has gone as well.
  EXPECT_EQ(notes, Notes{"started"});
  StepSeconds(1);
  EXPECT_EQ(notes, (Notes{"started", "completed"}));
}

TEST_F(MicroGameTest, AKindWithNoTemplateDoesNotOpen) {
  options.remoteValuesJson = R"({"LevelOrder": "\"8Pa\"", "KeyUsingGames": "E"})";
  BootToMenu([] {
    // A changed copy of the list is registered under the same address, with neither a template nor
    // a condition for this kind.
    MicroGamesPrefabList list = *Assets::Find<MicroGamesPrefabList>(MicroGamesPrefabList::kAddress);
    list.MicroGamePrefabs[static_cast<size_t>(MicroGameTypes::Chestroom)].clear();
    std::erase_if(list.Conditions, [](const auto& entry) { return entry.Kind == MicroGameTypes::Chestroom; });
    Assets::Register(MicroGamesPrefabList::kAddress, std::move(list));
  });
  // The level becomes playable although its order asks for a micro game that cannot be built, and
  // no error is logged for it.
  EXPECT_TRUE(StepUntil([this] { return IsPressable("PlayButton"); }));
  EXPECT_EQ(CountLog(LogType::Error, "micro game"), 0);
}

TEST_F(MicroGameTest, TheFinishWaitsForAllThatStayedOpenAndThenForTheOfferAfterIt) {
  options.remoteValuesJson = R"({"LevelOrder": "\"Pa2\""})";
  BootToMenu([this] {
    Register(MicroGameTypes::ProgressionSystem, {}, true, true);
    Register(MicroGameTypes::Toolset, {}, true);
    Register(MicroGameTypes::MysteryBox, {});
    NoteTheLevel();
  });
  // The player has just closed the upper one, which is still on its way out at the delayed finish.
  Press("Toolset/Decline");
  // Toolset needs a full second to close, and the finish is due after half a second. At 0.4
  // seconds ProgressionSystem is still there. At 0.7 the finish has removed it without the usual
  // second of closing, while Toolset is still on its way out and so holds back MysteryBox.
  Game().FinishMiniGame(false, 0.5f);
  StepSeconds(0.4);
  EXPECT_TRUE(Find("ProgressionSystem"));
  StepSeconds(0.3);
  EXPECT_FALSE(Find("ProgressionSystem"));
  EXPECT_TRUE(Find("Toolset"));
  EXPECT_FALSE(Find("MysteryBox"));

  Press("MysteryBox/Decline");
  // The last offer is now closing too, and the completion waits for that as well.
  EXPECT_EQ(notes, Notes{"started"});
  StepSeconds(2);
  EXPECT_EQ(notes, (Notes{"started", "completed"}));
  EXPECT_TRUE(MicroGameSystemManager::Instance->OpenMicroGames().empty());
}

// The panel stays pressable beside an offer that leaves it shown; the restart must not leave the old offer behind.
TEST_F(MicroGameTest, ARestartBesideAnOfferLeavesOnlyTheNewLevelsOffer) {
  options.remoteValuesJson = R"({"LevelOrder": "\"2Aa\""})";
  BootToMenu([this] { Register(MicroGameTypes::MysteryBox, {.timeScale = 0}); });
  LevelManager::Instance->LoadLevel(0, false);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("MysteryBox/Decline"); }));
  const MiniGameManager* first = &Game();

  Press("RestartButton");
  ASSERT_TRUE(StepUntil([&] { return &Game() != first && IsPressable("MysteryBox/Decline"); }));
  // The manager's list and the scene are both counted, because an old offer could linger in just
  // one of them.
  EXPECT_EQ(MicroGameSystemManager::Instance->OpenMicroGames().size(), 1u);
  EXPECT_EQ(Scene::Root().GetAllInChildren<Offer>().size(), 1u);
  EXPECT_EQ(Time::Scale(), 0);

  Press("MysteryBox/Decline");
  StepSeconds(1.1);
  EXPECT_EQ(Time::Scale(), 1) << "the old offer's pause is not left behind";
  EXPECT_TRUE(Game().Object().IsActiveInScene());
}

TEST_F(MicroGameTest, BuyingNeedsTheMoneyAndChargesOnce) {
  BootToMenu([this] { Register(MicroGameTypes::MysteryBox, {}); });
  Game().Settings.rewardedObjects.ObjectPrizeForRewardedObjectPopupWithMoney = 100;
  const auto note = [this](const char* text) { return [this, text] { notes.push_back(text); }; };
  MicroGameSystemManager::Instance->OpenMicroGame(
      Game(), MicroGameTypes::MysteryBox,
      {note("opening"), note("open"), note("closing"), note("closed"), note("over")});
  // One short of the price of 100, so pressing the button must neither charge nor grant anything.
  GameDataManager::AddPrimaryMoney(99);
  Press("Buy");
  EXPECT_EQ(Money(), 99);

  GameDataManager::AddPrimaryMoney(101);
  // The second tap lands while the offer is still taking its second to close. The balance is 99 +
  // 101 = 200, so a second charge could be paid and would leave 0 in place of 100.
  for (int tap = 0; tap < 2; ++tap) Tap(ScreenPosition(Get("Buy")));
  StepSeconds(1.1);
  EXPECT_EQ(Money(), 100);
  EXPECT_EQ(notes, (Notes{"opening", "open", "bought", "closing", "closed", "over"}));
}

TEST_F(MicroGameTest, AnOfferThatStaysOpenCanBeEarnedAgain) {
  BootToMenu([this] { Register(MicroGameTypes::Toolset, {.stayOpen = true}, true); });
  // The offer is not opened again between the rounds, so the second reward shows that it stayed
  // open and its button worked again.
  for (int ad = 0; ad < 2; ++ad) {
    AwaitAd();
    Press("Watch");
    WatchAd();
  }
  EXPECT_EQ(notes, (Notes{"earned", "earned"}));
}

TEST_F(MicroGameTest, EachKindHasItsRule) {
  BootToMenu();
  // Asks each kind's own rule about the given level and collects the numbers of those that would
  // open, in enum order.
  const auto openKinds = [](const MicroGameOccasion& level) {
    std::vector<int> kinds;
    for (const MicroGameTypes kind : kEnumValues<MicroGameTypes>) {
      if (MicroGameOpenCondition::Of(kind).CheckMicrogameCanBeOpened(level)) kinds.push_back(static_cast<int>(kind));
    }
    return kinds;
  };
  MicroGameOccasion level{.miniGameType = MiniGameTypes::DrawCircle, .gameType = "A", .prize = 10};
  EXPECT_EQ(openKinds(level), (std::vector{2}));

  GameOptions& config = GameConfig::Options();
  config.gamesHavingKeyBubble = config.gamesHavingToolset = {"A"};
  config.progressionCycle = 4;
  config.customizableCharacterRewardedItemUnlockOrder = {static_cast<HeadSlotTypes>(1)};
  (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[level.miniGameType] = 3;
  level.hasRewardedObjects = true;
  EXPECT_EQ(openKinds(level), (std::vector{0, 1, 2, 5, 6, 7, 8, 9, 10}));

  // The money now covers the level's prize of 10, which lets in the kinds missing above, the
  // wheel's 3 among them.
  GameDataManager::AddPrimaryMoney(10);
  EXPECT_EQ(openKinds(level).size(), kEnumCount<MicroGameTypes>);

  // A restart and a key popped in this round apply together, and only three kinds still open.
  level.restarted = true;
  GameDataManager::OnChestMetaKeyBubblePopped();
  EXPECT_EQ(openKinds(level), (std::vector{6, 7, 9}));
}

}  // namespace
}  // namespace zv
