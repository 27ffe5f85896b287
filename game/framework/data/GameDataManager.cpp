/*
 * Ties the saved data to the events of the running game. Level earnings gather in two session
 * counters and reach the save on completion, while other money and keys are saved at once and then
 * announced. Initialize loads the save and the rewarded items before it subscribes to the chest
 * and key events. The character functions move a saved place through the unlock order, relying on
 * the search in CustomizableCharacterData.
 */
#include "game/framework/data/GameDataManager.h"

#include "engine/core/Log.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/data/Saved.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/microgame/RewardEvents.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr SavedFlag kKeyCollectedThisLevel{"__KEYCOLLECTEDTHISLEVEL__"};
constexpr SavedInt kVersusMatches{"_VSMODECOUNT"};

}  // namespace

void GameDataManager::Initialize() {
  Instance = this;
  GameData().LoadFromStorage();
  RewardedItems::Load();
  ChestroomKeyEvents::BubblePopped->Add(this, &GameDataManager::OnChestMetaKeyBubblePopped);
  ChestroomKeyEvents::RewardedGameOpening->Add(this, &GameDataManager::ResetChestroomKeys);
  ChestEvents::ChestOpened->Add(this, &GameDataManager::OnChestOpened);
}

int GameDataManager::VSModeCount() { return kVersusMatches.Get(); }
void GameDataManager::SetVSModeCount(int count) { kVersusMatches.Set(count); }

// The instance is tested first, so before Initialize neither the configuration nor the save is
// asked.
bool GameDataManager::IsSoundEnabled() { return Instance && GameConfig::UseSound() && GameData().Sound(); }
bool GameDataManager::IsVSButtonEnabled() { return GameConfig::IsVSButtonOn(); }
bool GameDataManager::IsDailyChallengeEnabled() { return GameConfig::IsDailyChallengeOn(); }

void GameDataManager::OnSoundButtonClicked(int levelIndex, LevelIDs level) {
  // The new state is worked out once and used for the save, the report and the sound system, so
  // the three agree.
  const bool isOn = !GameData().Sound();
  GameData().SetSound(isOn);
  sdk::TembrixSDK::SendAnalyticEvent(isOn ? "UI_Button_SoundON" : "UI_Button_SoundOFF",
                                     {{"LevelIndex", levelIndex}, {"Level_Tag", ToString(level)}},
                                     sdk::kWithGameProgress);
  SoundManager::ActivateSound(isOn);
}

void GameDataManager::OnLevelSessionCompleted(int levelIndex) {
  // The exchange empties the session counter as it is read, so a second completion cannot pay the
  // same earnings again. No money event is raised here.
  GameData().SetScore(Score() + std::exchange(_currentSessionScore, 0));
  GameData().SetSecondaryScore(SecondaryScore() + std::exchange(_currentSessionSecondaryScore, 0));
  // The counter is set from the given level, not increased, so completing level 7 twice leaves it
  // at 8 both times.
  GameData().SetCurrentLevel(levelIndex + 1);
  kKeyCollectedThisLevel.Set(false);
}

void GameDataManager::AddPrimaryMoney(int amount, const FeedbackTypes& feedback) {
  GameData().SetScore(Score() + amount);
  // Raised after saving, so listeners that ask for the score see the new total. The amount may be
  // negative: spending 100 of 300 saves 200 and announces -100.
  RealScoreUpdated->Raise(amount, feedback);
}

void GameDataManager::AddSecondaryMoney(int amount, const FeedbackTypes& feedback) {
  GameData().SetSecondaryScore(SecondaryScore() + amount);
  RealSecondaryScoreUpdated->Raise(amount, feedback);
}

bool GameDataManager::CollectedKeyThisRound() { return kKeyCollectedThisLevel.Get(); }

void GameDataManager::OnChestMetaKeyBubblePopped() {
  GameData().SetCurrentKeyCount(KeyCount() + 1);
  // Cleared when a level is completed, not when one is restarted, so a key popped before a restart
  // still counts for this round.
  kKeyCollectedThisLevel.Set(true);
  KeyCountUpdated->Raise();
}

void GameDataManager::ResetChestroomKeys() {
  GameData().SetCurrentKeyCount(0);
  KeyCountUpdated->Raise();
}

void GameDataManager::OnChestOpened(int amount, bool, bool isPrimary) {
  (isPrimary ? AddPrimaryMoney : AddSecondaryMoney)(amount, {});
}

int GameDataManager::GetRewardedItemCount(MiniGameTypes game) { return RewardedItems::Count(game); }
int GameDataManager::GetSelectedRewardedItem(MiniGameTypes game) { return RewardedItems::Selected(game); }
ItemStatus GameDataManager::GetRewardedItemData(MiniGameTypes game, int item) {
  return RewardedItems::Status(game, item);
}

void GameDataManager::SetRewardedItemData(MiniGameTypes game, int item, ItemStatus status) {
  // The status is written in any case; the event follows just for a known item that became
  // selected. An item selected earlier keeps its status, so the caller must change that one
  // itself.
  if (RewardedItems::SetStatus(game, item, status) && status == ItemStatus::Selected) SelectedObjectChanged->Raise();
}

const std::vector<std::string>& GameDataManager::RewardedObjectSprites() {
  // The order must match the unlock order in the configuration, as places index this list.
  static const std::vector<std::string> sprites{"character/aviator_cap", "character/party_hat", "character/crown"};
  return sprites;
}

// A place of -1, where nothing is left to offer, is never saved.
void GameDataManager::CustomizableCharacterClaimNextObject() {
  const auto item = GameConfig::GetCustomizableCharacterRewardedItemAtLevel(_characterData->NextAvailableIndex());
  if (!item) return Log::Error("NotSuitableItem");
  // The item has to be worn before the next search, which skips the worn item; otherwise the same
  // place would be found again. After the last place, the search goes on from the start.
  _characterData->SetSlot(*item);
  if (const int next = _characterData->NextAvailableIndex(); next >= 0) _characterData->SetRewardLevelIndex(next);
  CharacterSlotsUpdated->Raise();
}

void GameDataManager::CustomizableCharacterDontClaimNextObject() {
  // The saved place may end up past the last item: skipping place 2 of three saves 3, and the next
  // search then starts from 0.
  if (const int next = _characterData->NextAvailableIndex(); next >= 0) _characterData->SetRewardLevelIndex(next + 1);
}

}  // namespace zv
