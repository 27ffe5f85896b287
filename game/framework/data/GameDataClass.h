#pragma once

#include <string>
#include <string_view>

#include "game/framework/MiniGameTypes.h"
#include "game/framework/data/AttributeLevels.h"
#include "game/framework/data/DailyChallenges_Data.h"
#include "game/framework/data/GameDataBase.h"
#include "sdk/ads/AdOpTracker_Data.h"

namespace zv {

/// Everything that the game remembers of the player. Reach it as GameDataManager::GameData().
class GameDataClass final : public GameDataBase {
 public:
  /// The levels in one round of the training-day board.
  static constexpr int kDays = 30;

  DailyChallenges_Data dailyChallenges;
  sdk::AdOpTracker_Data addOpData;

  /// Prepares the records for a new run of the program.
  void LoadFromStorage();
  /// Clears the day flags at the first level of each round.
  void LevelSessionStarted(int levelIndex);

  /// 0 until one is saved.
  float GetHighScore(MiniGameTypes game) const;
  bool GetHighScoreSavedEver(MiniGameTypes game) const;
  void SetHighScore(MiniGameTypes game, float score);
  /// The pattern that shows a score, such as "{0:0.0}%".
  std::string_view GetScoreFormat(MiniGameTypes game) const;
  /// The score that the new-best panel names as the one to beat.
  float GetDiamondScoreRange(MiniGameTypes game) const;
  /// The pattern of the share text: {0} is the store link and {1} the score.
  std::string_view GetShareFormat(MiniGameTypes game) const;

  /// A new player has one.
  int GetAvailableJokerCount() const;
  void SetAvailableJokerCount(int count);
  /// Sharing earns a joker once in 24 hours.
  bool GetIfShareJokerAvailable() const;
  /// False starts the 24 hours; true does nothing.
  void SetIfShareJokerAvailable(bool isAvailable);

  /// Whether the running game was started from a menu button.
  bool GetIfCameFromMenu() const;
  void SetIfCameFromMenu(bool cameFromMenu);
  int DailyCollectedCount() const;
  /// Counts one more daily prize.
  void DailyCollected();
  int GetVsModeWinCount() const;
  /// Counts one more match won.
  void VsModeWon();

  /// Whether that level of the round, from 0 to kDays - 1, was a success.
  bool GetDay(int index) const;
  void SetDay(int index, bool succeeded);
  void ResetDays();
  AttributeLevels GetAttributeLevels() const { return AttributeLevels::Load(); }
  /// Adds a level's gains to the saved totals.
  void AddAttributesLevel(const AttributeLevels& gains);

  /// A game is locked while it is among the rewarded games and not among the unlocked ones. Both lists are level names
  /// joined by "-", such as "Fa-ABa".
  bool IsLockedGame(MiniGameTypes game) const;
  void AddNewUnlockedGame(MiniGameTypes game);
  std::string GetRewardedGames() const;
  void SetRewardedGames(std::string_view games);
  std::string GetCurrentUnlockedGames() const;
  /// Whether such a list names the game, in either case and whatever the variant.
  static bool CheckIfGameInTheString(MiniGameTypes game, std::string_view games);
};

}  // namespace zv
