#pragma once

#include <map>
#include <vector>

#include "engine/core/AppLocal.h"
#include "game/framework/ItemStatus.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {

/// The games whose look the player can change with rewarded items. Fill it before GameDataManager::Initialize.
struct GamesThatHaveRewardedObjects {
  /// How many items each has, counting its default look, which is item 0.
  static inline AppLocal<std::map<MiniGameTypes, int>> RewardedLevelTypesItemCount;
};

/// The saved status of every rewarded item. Games and micro games reach it through GameDataManager.
class RewardedItems {
 public:
  /// Takes over the keys of older versions, and gives each new item its first status: item 0 selected, the rest locked.
  static void Load();

  static int Count(MiniGameTypes game);
  static ItemStatus Status(MiniGameTypes game, int item);
  /// Answers whether the game has that item.
  static bool SetStatus(MiniGameTypes game, int item, ItemStatus status);
  static int Selected(MiniGameTypes game);
  /// In ascending order.
  static std::vector<int> Locked(MiniGameTypes game);
};

}  // namespace zv
