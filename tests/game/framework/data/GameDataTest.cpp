/*
 * Checks what a player's data keeps from one start to the next and how levels, rewards, settings
 * and time change it. Data reaches the stored values directly, while tests that depend on the
 * manager's start-up work call Start first. Restart stands for the next start of the application,
 * so whatever is still there after it was saved.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/RewardedItems.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using enum MiniGameTypes;
using Manager = GameDataManager;

class GameDataTest : public EngineTest {
 protected:
  // Adds the manager to the scene that is current now, so a test that restarts and needs the
  // manager calls it again.
  static Manager& Start() {
    auto& manager = Scene::Root().AddChild("Data").Add<Manager>();
    manager.Initialize();
    return manager;
  }
  static GameDataClass& Data() { return Manager::GameData(); }
};

TEST_F(GameDataTest, ANewPlayersProgressIsThereAtTheNextStart) {
  EXPECT_EQ(Data().GetAvailableJokerCount(), 1);
  EXPECT_FALSE(Data().GetHighScoreSavedEver(DrawCircle));
  Data().SetHighScore(DrawCircle, 94.1f);
  Data().SetAvailableJokerCount(0);
  Manager::OnVibrationButtonClicked();

  Restart();
  EXPECT_EQ(Preferences::GetFloat("DrawCircle"), 94.1f);
  EXPECT_TRUE(Data().GetHighScoreSavedEver(DrawCircle));
  EXPECT_EQ(Data().GetAvailableJokerCount(), 0);
  EXPECT_FALSE(Manager::IsVibrateEnabled());
}

TEST_F(GameDataTest, SoundNeedsStartUpTheConfigurationAndThePlayersSwitch) {
  EXPECT_FALSE(Manager::IsSoundEnabled());
  Start();
  EXPECT_TRUE(Manager::IsSoundEnabled());
  Manager::OnSoundButtonClicked(0, LevelIDs::Ea);
  EXPECT_FALSE(Manager::IsSoundEnabled());

  GameConfig::Options().useSound = false;
  // The second click turns the player's switch back on, so only the configuration keeps the sound
  // off.
  Manager::OnSoundButtonClicked(0, LevelIDs::Ea);
  EXPECT_TRUE(Data().Sound());
  EXPECT_FALSE(Manager::IsSoundEnabled());
}

TEST_F(GameDataTest, ALevelsEarningsAreSavedOnceAndOnlyWhenItIsCompleted) {
  Manager& manager = Start();
  std::vector<int> announced;
  Manager::RealScoreUpdated->Add([&](int amount, const FeedbackTypes&) { announced.push_back(amount); });
  // The restart drops this 1000. The 40 after it stays pending, while the 10 spent is taken at
  // once, so the score stands at -10 until completion brings it to 30.
  manager.OnLevelSessionScored(1000);
  manager.OnLevelRestarted();
  manager.OnLevelSessionScored(40);
  manager.OnLevelSessionSecondaryScored(5);
  Manager::OnChestMetaKeyBubblePopped();
  Manager::OnSpendMoney(10);
  EXPECT_EQ(Manager::Score(), -10);
  EXPECT_TRUE(Manager::CollectedKeyThisRound());

  manager.OnLevelSessionCompleted(6);
  // A second completion adds no money or key, but the current level still follows its argument: 7
  // gives 8.
  manager.OnLevelSessionCompleted(7);
  EXPECT_EQ(Manager::Score(), 30);
  EXPECT_EQ(Manager::SecondaryScore(), 5);
  EXPECT_EQ(Manager::GetCurrentLevel(), 8);
  EXPECT_EQ(Manager::KeyCount(), 1);
  EXPECT_FALSE(Manager::CollectedKeyThisRound());
  // Only the spending is announced through this event, not the earnings saved on completion.
  EXPECT_THAT(announced, testing::ElementsAre(-10));
}

TEST_F(GameDataTest, DaysClearEveryThirtyLevelsWhileAttributesAddUp) {
  Data().SetDay(29, true);
  // Only a level number divisible by thirty clears the days, so 31 leaves them alone.
  Data().LevelSessionStarted(31);
  EXPECT_TRUE(Data().GetDay(29));
  Data().LevelSessionStarted(30);
  EXPECT_FALSE(Data().GetDay(29));

  const AttributeLevels gains{.brainLevel = 9, .brainPercentage = 60, .musclePercentage = 50, .charismaPercentage = 10};
  Data().AddAttributesLevel(gains);
  Data().AddAttributesLevel(gains);
  // Only the percentages add up, and each full 100 becomes a level: 60 + 60 gives level 1 and 20
  // percent, 50 + 50 level 1 and 0, 10 + 10 level 0 and 20. The brain level of 9 in the gains is
  // not added.
  EXPECT_EQ(Data().GetAttributeLevels(), (AttributeLevels{1, 1, 0, 20, 0, 20}));
}

TEST_F(GameDataTest, SharingEarnsAJokerOnceIn24Hours) {
  EXPECT_TRUE(Data().GetIfShareJokerAvailable());
  Data().SetIfShareJokerAvailable(false);
  // One minute short of the limit; the two minutes below pass it. The restart between them shows
  // that the time of sharing is saved.
  SkipTime(23h + 59min);
  Restart();
  EXPECT_FALSE(Data().GetIfShareJokerAvailable());
  SkipTime(2min);
  Step();
  EXPECT_TRUE(Data().GetIfShareJokerAvailable());
}

TEST_F(GameDataTest, ARewardedGameIsLockedUntilItIsUnlocked) {
  // Letter case does not matter, so "fA" locks TapTap, and a lock on any one level locks the whole
  // game.
  Data().SetRewardedGames("fA-AAb-G-");
  EXPECT_TRUE(Data().IsLockedGame(TapTap));
  EXPECT_TRUE(Data().IsLockedGame(Slice));
  EXPECT_FALSE(Data().IsLockedGame(DrawCircle));
  EXPECT_FALSE(Data().IsLockedGame(ImpossibleRun));

  Data().AddNewUnlockedGame(Slice);
  // The unlocked game is noted by its first level, AAa, and that lifts the lock that was written
  // as AAb.
  EXPECT_EQ(Data().GetCurrentUnlockedGames(), "AAa-");
  EXPECT_FALSE(Data().IsLockedGame(Slice));
  EXPECT_TRUE(Data().IsLockedGame(TapTap));
}

TEST_F(GameDataTest, EveryPlayableGameHasAShareTextOfItsOwn) {
  std::set<std::string_view> seen;
  for (const MiniGameTypes game : kEnumValues<MiniGameTypes>) {
    if (game == MainMenu || game == ChallengeModeDrawACircle) continue;
    EXPECT_THAT(std::string(Data().GetShareFormat(game)), testing::HasSubstr("{1}")) << ToString(game);
    // Inserting a text that is already in the set reports false, which exposes two games with the
    // same one.
    EXPECT_TRUE(seen.insert(Data().GetShareFormat(game)).second) << ToString(game);
  }
}

TEST_F(GameDataTest, RewardedItemsTakeOverOldKeysAndAnnounceASelection) {
  (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[TapTap] = 3;
  // These old keys have to exist before Start, which moves them. TapTap has three items, so index
  // 3 is None. Dodge has no item count, so its old key is not taken over. Item 0 has no saved
  // state and begins as selected.
  Preferences::SetInt("TapTap1", static_cast<int>(ItemStatus::Unlock));
  Preferences::SetInt("Dodge1", static_cast<int>(ItemStatus::Unlock));
  Preferences::SetInt("__BADGE", 4);
  Start();
  EXPECT_EQ(Manager::GetRewardedItemData(TapTap, 0), ItemStatus::Selected);
  EXPECT_EQ(Manager::GetRewardedItemData(TapTap, 1), ItemStatus::Unlock);
  EXPECT_EQ(Manager::GetRewardedItemData(TapTap, 2), ItemStatus::Lock);
  EXPECT_EQ(Manager::GetRewardedItemData(TapTap, 3), ItemStatus::None);
  EXPECT_EQ(Manager::GetRewardedItemData(Dodge, 1), ItemStatus::None);
  EXPECT_FALSE(Preferences::HasKey("TapTap1"));
  EXPECT_EQ(Preferences::GetInt("__PROGRESSION_DATA__"), 4);

  int selections = 0;
  Manager::SelectedObjectChanged->Add([&] { ++selections; });
  Manager::SetRewardedItemData(TapTap, 0, ItemStatus::Unlock);
  Manager::SetRewardedItemData(TapTap, 2, ItemStatus::Selected);
  // Dodge has no items, so this neither selects nor announces anything, and unlocking item 0 above
  // is no selection either. That leaves one announcement.
  Manager::SetRewardedItemData(Dodge, 0, ItemStatus::Selected);
  EXPECT_EQ(Manager::GetSelectedRewardedItem(TapTap), 2);
  EXPECT_EQ(selections, 1);
}

TEST_F(GameDataTest, TheCharacterIsOfferedWhatItDoesNotWearGoingRound) {
  const auto next = Manager::GetNextAvailableCustomizableCharacterRewardedItemIndex;
  EXPECT_EQ(next(), -1);
  GameConfig::Options().customizableCharacterRewardedItemUnlockOrder = {
      HeadSlotTypes::DefaultItem, HeadSlotTypes::FirstItem, HeadSlotTypes::SecondItem};
  EXPECT_EQ(next(), 1);

  // The character wears item 0 and is offered 1. Declining moves the offer on to 2, claiming puts
  // that on, and the next offer goes round to 0.
  Manager::CustomizableCharacterDontClaimNextObject();
  Manager::CustomizableCharacterClaimNextObject();
  EXPECT_EQ(Manager::HeadSlotType(), HeadSlotTypes::SecondItem);
  EXPECT_EQ(next(), 0);
}

TEST_F(GameDataTest, TheAdRequestCounterReportsItsMilestonesInEveryRun) {
  // Replaces the token for the 50th request only; the other two milestones keep their built-in
  // ones.
  options.settingsJson = R"({"adRequest50Token": "other1"})";
  for (int run = 0; run < 2; ++run) {
    Restart();
    Start();
    int requests = 0;
    std::map<int, std::string> tokens;
    sdk::TembrixSDK::AddListener(sdk::events::kAppTrackerCustomEvent,
                                 [&](const sdk::AppTrackingEvent& event) { tokens[requests] = event.token; });
    // The listener uses this counter as its key, so the map shows at which request each event
    // came. The second run must give the same three milestones, which means the count begins again
    // after a restart.
    for (requests = 1; requests <= 70; ++requests) Data().addOpData.InterstitialRequested();
    EXPECT_EQ(tokens, (std::map<int, std::string>{{40, "jx0dpr"}, {50, "other1"}, {60, "fe6wlt"}}));
  }
}

}  // namespace
}  // namespace zv
