#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zv {

class GameObject;

/// How micro games show and price a game's rewarded items. The lists start with item 1: item 0 is its default look.
struct RewardedObjectSettings {
  /// Fills an empty object with an item, about one unit across.
  using Model = std::function<void(GameObject&)>;

  /// Whether it promises items but lacks the list that they would be shown from.
  bool IsIncomplete() const {
    return HasRewardedObjects && ((RewardedObjectsShowIs2D && RewardedObjectSprites.empty()) ||
                                  (RewardedObjectsShowIs3D && RewardedGameObjects.empty()));
  }

  bool HasRewardedObjects = false;
  int ObjectPrizeForRewardedObjectPopupWithMoney = 0;
  bool RewardedObjectsShowIs2D = false;
  bool RewardedObjectsShowIs3D = false;
  std::vector<std::string> RewardedObjectSprites;  ///< Names of art.
  std::vector<Model> RewardedGameObjects;
};

}  // namespace zv
