/*
 * Decides whether each kind of micro game may open around a level. Small predicates are combined
 * into rules, and a table indexed by the enum's value holds one rule for each kind. The predicates
 * read the facts gathered in a MicroGameOccasion and ask GameConfig and GameDataManager for the
 * rest at the moment of the call, so the answer for the same occasion can change as the player's
 * data does.
 */
#include "game/framework/microgame/MicroGameOpenCondition.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv {
namespace {

using Level = const MicroGameOccasion&;

constexpr int kToolsetItems = 3;

bool IsFirstTry(Level level) { return !level.restarted; }
bool CanPay(Level level) { return GameDataManager::DoesPlayerHaveXPrimaryMoney(level.prize); }
bool UsesKeys(Level level) { return GameConfig::CanGameShowCollectableKeys(level.gameType); }
bool OffersItem(Level level) { return IsFirstTry(level) && level.hasRewardedObjects; }
// A restarted level fails in OffersItem, before the player's money is looked at.
bool SellsItem(Level level) { return OffersItem(level) && CanPay(level); }
// A key already collected this round rules out another, even in a game that uses keys.
bool OffersKey(Level level) { return UsesKeys(level) && !GameDataManager::CollectedKeyThisRound(); }
/// A cycle shorter than one level has no points to fill. The menu is no level of it, although it comes in the level
/// order: a bar there would cover its Play key, and leaving it would fill the point of the game still to be played.
bool HasProgression(Level level) {
  return GameConfig::ProgressionCycle() >= 1 && level.miniGameType != MiniGameTypes::MainMenu;
}

bool OffersTools(Level level) {
  // With two rewarded items the toolset stays away; with three the configuration has the last
  // word.
  return GameDataManager::GetRewardedItemCount(level.miniGameType) >= kToolsetItems &&
         GameConfig::CanGameShowToolset(level.gameType);
}

bool OffersOutfit(Level level) {
  const int next = GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
  return IsFirstTry(level) && GameConfig::GetCustomizableCharacterRewardedItemAtLevel(next).has_value();
}

bool SellsOutfit(Level level) { return OffersOutfit(level) && CanPay(level); }

using Rule = MicroGameOpenCondition;

// Fields that a rule does not name keep their defaults: 2D, not staying open, not closed late. One
// rule may serve several kinds in the table below.
constexpr Rule kRewardedObjectPopupRWOpenCondition{.CheckMicrogameCanBeOpened = OffersItem};
constexpr Rule kRewardedObjectPopupMoneyOpenCondition{.CheckMicrogameCanBeOpened = SellsItem};
// Being no 2D rule, it can pass only the check for opening outside the game's activation, never
// the one for offers.
constexpr Rule kWheelOfFortuneOpenCondition{.CheckMicrogameCanBeOpened = IsFirstTry, .Is2D = false};
constexpr Rule kToolsetOpenCondition{.CheckMicrogameCanBeOpened = OffersTools, .StaysOpen = true};
constexpr Rule kChestroomOpenCondition{.CheckMicrogameCanBeOpened = UsesKeys, .Is2D = false};
constexpr Rule kChestroomKeySystemOpenCondition{.CheckMicrogameCanBeOpened = OffersKey, .StaysOpen = true};
constexpr Rule kProgressOpenCondition{.CheckMicrogameCanBeOpened = HasProgression, .StaysOpen = true};
constexpr Rule kCustomizableCharacterPopupRWOpenCondition{.CheckMicrogameCanBeOpened = OffersOutfit};
constexpr Rule kCustomizableCharacterPopupMoneyOpenCondition{.CheckMicrogameCanBeOpened = SellsOutfit};

/// By MicroGameTypes value.
constexpr Rule kOpenConditions[] = {
    kRewardedObjectPopupRWOpenCondition,
    kRewardedObjectPopupRWOpenCondition,
    kWheelOfFortuneOpenCondition,
    kRewardedObjectPopupMoneyOpenCondition,
    kRewardedObjectPopupMoneyOpenCondition,
    kRewardedObjectPopupRWOpenCondition,
    kToolsetOpenCondition,
    kChestroomOpenCondition,
    kChestroomKeySystemOpenCondition,
    kProgressOpenCondition,
    kCustomizableCharacterPopupRWOpenCondition,
    kCustomizableCharacterPopupMoneyOpenCondition,
};
// A kind added without a rule stops the build here, instead of reading past the table's end. The
// order is not checked, so a new rule has to stand at its kind's enum value.
static_assert(std::size(kOpenConditions) == kEnumCount<MicroGameTypes>);

}  // namespace

// The game type is the session's, while the items and the price are the host's, so the facts fit
// together only for the game that the session is playing.
MicroGameOccasion MicroGameOccasion::Of(const MiniGameManager& host, bool restarted) {
  return {.miniGameType = host.GameType(),
          .restarted = restarted,
          .gameType = LevelManager::Session().GameType,
          .hasRewardedObjects = host.IsRewardedObjectsValid(),
          .prize = host.Settings.rewardedObjects.ObjectPrizeForRewardedObjectPopupWithMoney};
}

// The reference points into a constant table and stays valid for the whole run.
const MicroGameOpenCondition& MicroGameOpenCondition::Of(MicroGameTypes kind) {
  return kOpenConditions[static_cast<size_t>(kind)];
}

}  // namespace zv
