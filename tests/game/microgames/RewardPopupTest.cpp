/*
 * Runs the popups that offer an item for an ad or for money, from the level order through the
 * player's answer and back into the level. Boot sets up two levels, the second of which names the
 * popup and its game; the tests load it and wait either for the popup's buttons or for play. They
 * then compare the events, the money, the items and the flag with which the popup finished. There
 * are two sorts of reward: looks kept for each game, and hats for the character, which are offered
 * along an unlock order with a stored place.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/framework/character/CustomizableCharacterBehaviour.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

using enum MiniGameTypes;
using Kind = MicroGameTypes;

/// Dodge has three looks, Catch the fly two, and Spike bounce's penguin wears the character's hats.
class RewardPopupTest : public RewardTest {
 protected:
  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static ItemStatus Status(MiniGameTypes game, int item) { return GameDataManager::GetRewardedItemData(game, item); }

  /// Boots with a plain level, which the menu counts from, and then a level such as "6Wa": the micro game of that code
  /// before Dodge.
  void Boot(std::string_view level, std::function<void()> prepare = {}) {
    // The code fills the second entry, so "6Wa" gives the levels Pa and 6Wa. The doubled braces
    // stand for plain ones in the format string.
    options.remoteValuesJson = fmt::format(
        R"({{"RewardedItemGames": "\"W\",\"AC\"", "CustomizableCharacterUnlockOrder": "1-2-3",
             "LevelOrder": "\"Pa\",\"{}\""}})",
        level);
    BootToMenu([this, prepare] {
      // Keeps one entry for each finished micro game, so comparing the whole list checks both the
      // reward and that it finished just once.
      MicroGameSystemManager::MicroGameFinished->Add([this](bool rewarded) { finished.push_back(rewarded); });
      LevelManager::LevelSessionCompleted->Add([this] { ++levelsCompleted; });
      if (prepare) prepare();
    });
  }

  /// The second level, as Next would start it.
  static void LoadSecondLevel() {
    GameDataManager::GameData().SetCurrentLevel(1);
    LevelManager::Instance->LoadLevel(1, false);
  }

  void OpenPopup() {
    LoadSecondLevel();
    // The decline button can be pressed once the popup is fully open. The ad is awaited after it,
    // so that RewardedButton has one to show.
    ASSERT_TRUE(StepUntil([this] { return IsPressable("NoThanksButton"); }));
    AwaitAd();
  }

  void AwaitPlay(MiniGameTypes game) {
    LoadSecondLevel();
    // The type is checked along with the activity, so that another level's game cannot end the
    // wait too early. Use this only for a level without a popup in front.
    ASSERT_TRUE(StepUntil([game] { return Game().GameType() == game && Game().Object().IsActiveInScene(); }));
  }

  bool PlaysOn() {
    // Both parts are needed: the popup has to be gone, and the game beneath it switched on again.
    return StepUntil([this] { return !Find("Popup") && Game().Object().IsActiveInScene(); });
  }

  void EndLevel() {
    const int before = levelsCompleted;
    Game().FinishMiniGame(true, 0);
    ASSERT_TRUE(StepUntil([this, before] { return levelsCompleted > before; }));
  }

  void ExpectNoMicroGameLeft() const {
    EXPECT_TRUE(MicroGameSystemManager::Instance->OpenMicroGames().empty());
    EXPECT_FALSE(Scene::Root().GetInChildren<MicroGameManager>());
    EXPECT_FALSE(Find("Popup"));
  }

  /// The names of the analytics events since the last call.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    // Takes the whole record but returns only button presses and completions, in the order in
    // which they were sent. Tests also call it without using the result, to drop what came before
    // the step that they check.
    for (const auto& event : analytics.Take()) {
      if (event.name.starts_with("UI_Button_") || event.name == "GD_LevelComplete") names.push_back(event.name);
    }
    return names;
  }

  std::vector<bool> finished;
  int levelsCompleted = 0;
};

enum class Answer { Ad, Buy, Decline };

// One row of the table below: the level to open, the answer to give, the button event that it must
// send, and whether an item is won.
struct Case {
  std::string level;
  Answer answer;
  std::string event;
  bool isRewarded;
};

// GoogleTest finds this by its argument's type and uses it to name the row in a failure, so it has
// to stay in the namespace of Case.
void PrintTo(const Case& row, std::ostream* out) { *out << row.level << " " << row.event; }

class RewardPopupKindTest : public RewardPopupTest, public testing::WithParamInterface<Case> {};

// Each kind, opened by the level order, answered, and over: the level goes on, and nothing of it is left.
TEST_P(RewardPopupKindTest, OpensFromRemoteValuesPlaysToItsEndAndTheLevelGoesOn) {
  const Case& row = GetParam();
  Boot(row.level);
  // Enough for either price, and there before the popup opens.
  GameDataManager::AddPrimaryMoney(1000);
  OpenPopup();
  // Read while the popup is open, because the game beneath decides the price and the sort of
  // reward.
  const MiniGameTypes game = Game().GameType();
  Events();

  if (row.answer == Answer::Ad) {
    Press("RewardedButton");
    WatchAd();
  } else {
    Press(row.answer == Answer::Buy ? "BuyButton" : "NoThanksButton");
  }
  ASSERT_TRUE(PlaysOn());
  // The game has not ended yet, so the one completion here belongs to the popup, and it has to
  // come after the button's event.
  EXPECT_EQ(Events(), (std::vector<std::string>{row.event, "GD_LevelComplete"}));
  EXPECT_EQ(finished, std::vector{row.isRewarded});
  ExpectNoMicroGameLeft();

  // Buying leaves 700 over Dodge and 750 over the penguin's game. An ad or a refusal leaves the
  // 1000 untouched.
  const int price = game == Dodge ? 300 : 250;
  EXPECT_EQ(Money(), row.answer == Answer::Buy ? 1000 - price : 1000);
  if (game == SpikeBounce) {
    EXPECT_EQ(GameDataManager::HeadSlotType(), row.isRewarded ? HeadSlotTypes::FirstItem : HeadSlotTypes::DefaultItem);
    EXPECT_EQ(GameDataManager::RewardLevel(), 1) << "past the offered item, whether won or not";
    const char* worn = row.isRewarded ? "Body/FirstItem" : "Body/DefaultItem";
    EXPECT_TRUE(Get(std::string("Penguin/Look/") + worn).IsActiveInScene());
  } else {
    // Item 0 is the look worn from the start, so any other selection means that something was won.
    EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(game) != 0, row.isRewarded);
    const int count = GameDataManager::GetRewardedItemCount(game);
    // Item 0 is never locked, hence the 1 taken off. With a count of 4, say, three items are
    // locked after a refusal and two after a win.
    EXPECT_EQ(RewardedItems::Locked(game).size(), static_cast<size_t>(count - 1 - (row.isRewarded ? 1 : 0)));
    if (row.isRewarded) {
      EXPECT_EQ(Status(game, 0), ItemStatus::Unlock) << "the former look stays the player's";
    }
  }
  // The level has to end as usual after the popup, with nothing held up by it.
  EndLevel();
  ExpectNoMicroGameLeft();
}

// The number in front chooses the popup and the letters the game. Kinds 1, 2 and 11 are won by an
// ad and 4 and 12 are bought, while 5 and 6 are only declined here. Kinds 2, 11 and 12 appear with
// both outcomes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardPopupKindTest,
    testing::Values(Case{"1Wa", Answer::Ad, "UI_Button_Rewarded_ItemPop", true},
                    Case{"6ACa", Answer::Decline, "UI_Button_ItemPop_NoThanks", false},
                    Case{"4Wa", Answer::Buy, "UI_Button_Item_Buy", true},
                    Case{"5ACa", Answer::Decline, "UI_Button_Item_NoThanks", false},
                    Case{"2ACa", Answer::Ad, "UI_Button_Rewarded_GiftBox", true},
                    Case{"2Wa", Answer::Decline, "UI_Button_GiftBox_NoThanks", false},
                    Case{"11Na", Answer::Ad, "UI_Button_CustomizableCharacterPopup_ItemPop", true},
                    Case{"12Na", Answer::Buy, "UI_Button_CustomizableCharacterPopup_Buy", true},
                    Case{"12Na", Answer::Decline, "UI_Button_CustomizableCharacterPopupMoney_NoThanks", false},
                    Case{"11Na", Answer::Decline, "UI_Button_CustomizableCharacterPopupRW_NoThanks", false}));

TEST_F(RewardPopupTest, TheOnlyLockedItemIsOfferedAndShownAsItsPicture) {
  Boot("2ACa");
  // Done before the popup opens, so that item 2 is the only one left to offer and the choice
  // cannot vary.
  GameDataManager::SetRewardedItemData(CatchTheFly, 1, ItemStatus::Unlock);
  OpenPopup();
  EXPECT_EQ(TextOf("ItemName"), "Donut");
  Press("RewardedButton");
  WatchAd();
  ASSERT_TRUE(PlaysOn());
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(CatchTheFly), 2);
  // The item that was open before stays open and is not selected in place of the new one.
  EXPECT_EQ(Status(CatchTheFly, 1), ItemStatus::Unlock);
}

class RewardPopupClosingTest : public RewardPopupTest, public testing::WithParamInterface<Kind> {};

// A system-started closing, as the level ends under the popup: "Close", and no reward.
TEST_P(RewardPopupClosingTest, ALevelThatEndsUnderAPopupClosesItWithoutReward) {
  Boot("Wa");
  AwaitPlay(Dodge);
  // The level has no popup of its own, so it is opened by hand over the running game.
  MicroGameSystemManager::Instance->OpenMicroGame(Game(), GetParam());
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NoThanksButton"); }));
  Events();
  const int before = levelsCompleted;
  Game().FinishMiniGame(true, 0);
  // A single step is enough for the closing to begin, and the clip has to be checked while it
  // still plays.
  Step();
  EXPECT_EQ(Get("Popup/Main").Get<Animator>()->CurrentClip()->Name(), "Close");
  ASSERT_TRUE(StepUntil([this, before] { return levelsCompleted > before; }));
  // No button event may appear, since nobody answered, and the popup must not add a completion to
  // that of the level.
  EXPECT_EQ(Events(), std::vector<std::string>{"GD_LevelComplete"});
  EXPECT_EQ(finished, std::vector{false});
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(Dodge), 0);
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
  ExpectNoMicroGameLeft();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardPopupClosingTest,
                         testing::Values(Kind::RewardedObjectPopupItemRW, Kind::MysteryBox,
                                         Kind::CustomizableCharacterPopupRW));

// Opened over a game with nothing to give, a popup shows no picture, looks nothing up and grants nothing.
TEST_F(RewardPopupTest, APopupWithNothingToOfferShowsNoPictureAndGrantsNothing) {
  Boot("Aa");
  // Cleared after the boot, which fills the order from the remote values. The circle is not among
  // the games with items either, so neither sort of reward has anything to give.
  GameConfig::Options().customizableCharacterRewardedItemUnlockOrder.clear();
  AwaitPlay(DrawCircle);
  for (const Kind kind : {Kind::RewardedObjectPopupItemRW, Kind::MysteryBox, Kind::CustomizableCharacterPopupRW}) {
    SCOPED_TRACE(ToString(kind));
    MicroGameSystemManager::Instance->OpenMicroGame(Game(), kind);
    ASSERT_TRUE(StepUntil([this] { return IsPressable("NoThanksButton"); }));
    EXPECT_FALSE(Get("Popup/Main").Find("Content/Card/Showcase/Item")->IsActiveInScene());
    EXPECT_EQ(TextOf("ItemName"), "");
    // Each round uses up an ad, so the next one has to be awaited again.
    AwaitAd();
    Press("RewardedButton");
    WatchAd();
    ASSERT_TRUE(PlaysOn());
  }
  // A reward without an item must not move the place in the unlock order.
  EXPECT_EQ(GameDataManager::RewardLevel(), 0);
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
}

// Dodge registered with more items than it has pictures of: the item beyond them is won without a picture.
TEST_F(RewardPopupTest, AnItemBeyondTheGamesPicturesIsOfferedWithoutOne) {
  Boot("1Wa");
  (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[Dodge] = 5;
  // With the count raised to 5, items 1 to 3 are opened here and item 0 is open from the start.
  // That leaves item 4, which has no picture, as the only offer.
  for (int item = 1; item < 4; ++item) GameDataManager::SetRewardedItemData(Dodge, item, ItemStatus::Unlock);
  OpenPopup();
  EXPECT_FALSE(Get("Popup/Main").Find("Content/Card/Showcase/Item")->IsActiveInScene());
  Press("RewardedButton");
  WatchAd();
  ASSERT_TRUE(PlaysOn());
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(Dodge), 4);
}

// The parameter tells whether the player watches the ad (true) or declines (false).
class RewardPopupFallbackTest : public RewardPopupTest, public testing::WithParamInterface<bool> {};

// Should its clip never report the end, the popup closes by itself, once, as the answer said.
TEST_P(RewardPopupFallbackTest, APopupWhoseClipNeverEndsClosesByItselfWithTheRightReward) {
  const bool watches = GetParam();
  Boot("11Na");
  OpenPopup();
  // A disabled animator stops the clip, so its end is never reported and the popup has to find
  // another way to close.
  Get("Popup/Main").Get<Animator>()->SetEnabled(false);
  Events();
  if (watches) {
    Press("RewardedButton");
    WatchAd();
  } else {
    Press("NoThanksButton");
  }
  ASSERT_TRUE(PlaysOn());
  // Gives a late second closing time to happen; it would add an entry to `finished` or another
  // completion event.
  StepSeconds(2);
  EXPECT_EQ(finished, std::vector{watches});
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "GD_LevelComplete"), 1);
  EXPECT_EQ(GameDataManager::HeadSlotType(), watches ? HeadSlotTypes::FirstItem : HeadSlotTypes::DefaultItem);
}

INSTANTIATE_TEST_SUITE_P(Answers, RewardPopupFallbackTest, testing::Bool());

// Declining skips the offered item, even with one before it still unworn; the last one worn leaves no place of -1.
TEST_F(RewardPopupTest, TheCharactersOrderSkipsWhatIsDeclinedAndKeepsItsPlaceAtTheEnd) {
  Boot("11Na");
  // Moves the place to the second entry while the first is still unworn, so the offer must follow
  // the place and not the first free item.
  Preferences::SetInt("__REWARDLEVELINDEXKEY__", 1);
  OpenPopup();
  EXPECT_EQ(TextOf("ItemName"), "Party Hat");
  Press("NoThanksButton");
  ASSERT_TRUE(PlaysOn());
  // Declining moves the place from 1 to 2, and the third entry is the next to be offered.
  EXPECT_EQ(GameDataManager::RewardLevel(), 2);
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 2);

  // The order now has a single entry, while the place is still 2 and so past its end. The claim
  // must find that entry all the same.
  GameConfig::Options().customizableCharacterRewardedItemUnlockOrder = {HeadSlotTypes::ThirdItem};
  GameDataManager::CustomizableCharacterClaimNextObject();
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::ThirdItem);
  // With everything worn there is no next item, which gives -1. That value must not be stored as
  // the place, so it stays at 2.
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
  EXPECT_EQ(GameDataManager::RewardLevel(), 2);
  // Declining with nothing left to offer keeps the place as well.
  GameDataManager::CustomizableCharacterDontClaimNextObject();
  EXPECT_EQ(GameDataManager::RewardLevel(), 2);
}

TEST_F(RewardPopupTest, AFaultyUnlockOrderIsDroppedWhole) {
  ExpectLog(LogType::Error, "Remote Config Parse Error");
  // The 1 would be valid by itself, as in "1-2-3", but the faulty 9 discards the whole order, so
  // even level 0 has no item.
  options.remoteValuesJson = R"({"CustomizableCharacterUnlockOrder": "1-9"})";
  BootToMenu();
  EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(0));
}

TEST_F(RewardPopupTest, ACharacterShowsEveryEntryOfTheItemThatItWears) {
  Boot("Aa");
  GameObject& model = Scene::Root().AddChild("Model");
  GameObject& cap = model.AddChild("Cap");
  GameObject& goggles = model.AddChild("Goggles");
  GameObject& crown = model.AddChild("Crown");
  // The first item has two separate entries, with the third item's between them. The view
  // therefore has to go through the whole list and not stop at the first match.
  auto& character = model.Add<CustomizableCharacterBehaviour>(std::vector<CharItemsWrapper>{
      {HeadSlotTypes::FirstItem, {cap}}, {HeadSlotTypes::ThirdItem, {crown}}, {HeadSlotTypes::FirstItem, {goggles}}});
  character.UpdateCharacterView(HeadSlotTypes::FirstItem);
  EXPECT_TRUE(cap.IsActiveInScene());
  EXPECT_TRUE(goggles.IsActiveInScene());
  EXPECT_FALSE(crown.IsActiveInScene());
  // None of the entries is for the default item, so all three objects have to be hidden again.
  character.UpdateCharacterView();
  EXPECT_FALSE(cap.IsActiveInScene() || goggles.IsActiveInScene() || crown.IsActiveInScene());
}

}  // namespace
}  // namespace zv
