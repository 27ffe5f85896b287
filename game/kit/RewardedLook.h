#pragma once

#include <string>

namespace zv {
class GameAdapter;
class SpriteRenderer;
}  // namespace zv

namespace zv::kit {

/// Dresses `picture` in the rewarded item that the player has selected: item i in entry i - 1 of the game's pictures
/// of its items, the game's own look `ownArt` for item 0 or an item that it has no picture of.
void WearRewardedLook(GameAdapter& game, SpriteRenderer& picture, std::string ownArt);

}  // namespace zv::kit
