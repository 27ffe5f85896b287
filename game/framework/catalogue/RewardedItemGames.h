#pragma once

namespace zv {

/// Registers the rewarded items of the games that remote configuration names, as their catalogue entries author them:
/// before the save is loaded, which gives each new item its first status.
void RegisterRewardedItemGames();

}  // namespace zv
