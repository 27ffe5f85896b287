#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/FeedbackType.h"
#include "game/framework/ItemStatus.h"
#include "game/framework/LevelIDs.h"
#include "game/framework/data/CustomizableCharacterData.h"
#include "game/framework/data/GameDataClass.h"

namespace zv {

/// The saved game and its economy. Money earned in a level is held back until the level is completed; every other
/// change is saved at once.
class GameDataManager : public Component {
 public:
  static inline Ref<GameDataManager> Instance;

  /// Saved primary or secondary money changed by this amount, other than by a level's earnings.
  static inline AppLocal<Event<int, const FeedbackTypes&>> RealScoreUpdated;
  static inline AppLocal<Event<int, const FeedbackTypes&>> RealSecondaryScoreUpdated;
  static inline AppLocal<Event<>> KeyCountUpdated;
  /// A rewarded item was selected.
  static inline AppLocal<Event<>> SelectedObjectChanged;
  static inline AppLocal<Event<>> CharacterSlotsUpdated;

  /// Becomes the instance and brings the save up to date. Call it once remote configuration has been applied.
  void Initialize();

  static GameDataClass& GameData() { return *_gameData; }
  static int GetCurrentLevel() { return GameData().CurrentLevel(); }
  static void IncreaseCurrentLevelIndex() { GameData().SetCurrentLevel(GetCurrentLevel() + 1); }
  static bool ReturnIfLevelPossible(MiniGameTypes game) { return !GameData().IsLockedGame(game); }
  /// Versus matches started.
  static int VSModeCount();
  static void SetVSModeCount(int count);

  /// False before Initialize, and while the configuration or the player has sound off.
  static bool IsSoundEnabled();
  static bool IsVibrateEnabled() { return GameData().Vibration(); }
  static bool IsVSButtonEnabled();
  static bool IsDailyChallengeEnabled();
  static void OnVibrationButtonClicked() { GameData().SetVibration(!IsVibrateEnabled()); }
  /// Flips the sound switch, and reports that with the session's level.
  static void OnSoundButtonClicked(int levelIndex, LevelIDs level);

  // The level flow, as LevelManager reports it.
  void OnLevelSessionStarted(int levelIndex) { GameData().LevelSessionStarted(levelIndex); }
  void OnLevelSessionScored(int amount) { _currentSessionScore += amount; }
  void OnLevelSessionSecondaryScored(int amount) { _currentSessionSecondaryScore += amount; }
  /// Drops the level's earnings.
  void OnLevelRestarted() { _currentSessionScore = _currentSessionSecondaryScore = 0; }
  /// Saves the level's earnings and moves the level counter past it.
  void OnLevelSessionCompleted(int levelIndex);

  static int Score() { return GameData().Score(); }
  static int SecondaryScore() { return GameData().SecondaryScore(); }
  static bool DoesPlayerHaveXPrimaryMoney(int x) { return Score() >= x; }
  static bool DoesPlayerHaveXSecondaryMoney(int x) { return SecondaryScore() >= x; }
  /// Pays money from outside the level (a wheel, a chest, a bubble, the bridge) and announces it.
  static void AddPrimaryMoney(int amount, const FeedbackTypes& feedback = {});
  static void AddSecondaryMoney(int amount, const FeedbackTypes& feedback = {});
  /// Does not check the balance: ask DoesPlayerHaveXPrimaryMoney first.
  static void OnSpendMoney(int price) { AddPrimaryMoney(-price); }

  static int KeyCount() { return GameData().CurrentKeyCount(); }
  /// Whether a key bubble was popped since the last completed level.
  static bool CollectedKeyThisRound();
  static void OnChestMetaKeyBubblePopped();
  static void ResetChestroomKeys();
  /// Pays what a chest held.
  static void OnChestOpened(int amount, bool isRewarded, bool isPrimary);

  /// 0 for a game without rewarded items.
  static int GetRewardedItemCount(MiniGameTypes game);
  /// None for an unknown game or item.
  static ItemStatus GetRewardedItemData(MiniGameTypes game, int item);
  static void SetRewardedItemData(MiniGameTypes game, int item, ItemStatus status);
  /// The first selected item, or 0.
  static int GetSelectedRewardedItem(MiniGameTypes game);

  /// The pictures of the character's unlock order, entry i for place i: names of art, whose own name is the item's.
  static const std::vector<std::string>& RewardedObjectSprites();
  static HeadSlotTypes HeadSlotType() { return _characterData->HeadSlotType(); }
  static int RewardLevel() { return _characterData->RewardLevelIndex(); }
  /// The place in the character's unlock order of the item to offer next, or -1.
  static int GetNextAvailableCustomizableCharacterRewardedItemIndex() { return _characterData->NextAvailableIndex(); }
  /// Puts that item on the character, and seeks the next one from there.
  static void CustomizableCharacterClaimNextObject();
  /// Skips that item, also when items before it are still to come. Without a next item nothing changes.
  static void CustomizableCharacterDontClaimNextObject();

 private:
  static inline AppLocal<GameDataClass> _gameData;
  static inline AppLocal<CustomizableCharacterData> _characterData;

  int _currentSessionScore = 0;
  int _currentSessionSecondaryScore = 0;
};

}  // namespace zv
