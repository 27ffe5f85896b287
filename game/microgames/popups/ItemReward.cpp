/*
 * Picks, grants and reports for the popups; -1 stands for no item from the pick through to the
 * grant.
 */
#include "game/microgames/popups/ItemReward.h"

#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/input/Extensions.h"

namespace zv::popups {

int PickLockedItem(MiniGameTypes game) {
  const std::vector<int> locked = RewardedItems::Locked(game);
  return locked.empty() ? -1 : Extensions::PickRandom(locked);
}

void GrantItem(MiniGameTypes game, int item) {
  if (item < 0) return;
  // The old selection is demoted before the new one is set, so granting the item that is already
  // selected still leaves it Selected.
  GameDataManager::SetRewardedItemData(game, GameDataManager::GetSelectedRewardedItem(game), ItemStatus::Unlock);
  GameDataManager::SetRewardedItemData(game, item, ItemStatus::Selected);
}

void Report(std::string_view event) {
  if (!event.empty()) MiniGameManager::SendInMiniGameAnalyticEvent(event, {});
}

}  // namespace zv::popups
