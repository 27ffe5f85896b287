/*
 * Turns the letter codes of the remote option into item counts per game, so it has to run after
 * RCClientSetup has filled that option.
 */
#include "game/framework/catalogue/RewardedItemGames.h"

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/RewardedItems.h"

namespace zv {

void RegisterRewardedItemGames() {
  for (const std::string& code : GameConfig::Options().gamesHavingRewardedItems) {
    const auto game = GameFromLetterCode(code);
    const GameEntry* entry = game ? Catalogue::Find(*game) : nullptr;
    // An unknown code, a game outside the catalogue or one without rewarded objects leaves the
    // table as it is.
    if (!entry || !entry->rewardedObjects.HasRewardedObjects) continue;
    const RewardedObjectSettings& items = entry->rewardedObjects;
    // The longer list decides: 3 sprites and 5 objects make 5 looks, stored as 6 items.
    const size_t looks = std::max(items.RewardedObjectSprites.size(), items.RewardedGameObjects.size());
    // Item 0 is the game's own look, which has no picture.
    (*GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount)[*game] = static_cast<int>(looks) + 1;
  }
}

}  // namespace zv
