/*
 * Changes a picture's sprite whenever the game reports a newly selected item.
 */
#include "game/kit/RewardedLook.h"

#include "engine/render/flat/SpriteRenderer.h"
#include "game/framework/minigame/GameAdapter.h"

namespace zv::kit {

void WearRewardedLook(GameAdapter& game, SpriteRenderer& picture, std::string ownArt) {
  game.RewardedObjectSelected.Add(&picture.Object(), [&game, &picture, ownArt](int item) {
    const std::vector<std::string>& looks = game.Settings.rewardedObjects.RewardedObjectSprites;
    // Checked before the lookup: with 3 looks, item 3 reads entry 2, while 0, 4 or a negative item
    // shows `ownArt`.
    const bool hasPicture = item > 0 && item <= static_cast<int>(looks.size());
    picture.SetSprite(Sprite::Named(hasPicture ? looks[static_cast<size_t>(item - 1)] : ownArt));
  });
}

}  // namespace zv::kit
