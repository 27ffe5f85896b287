/*
 * Opens the mega chest through a rewarded ad instead of a key, with one flag that blocks taps from
 * the first one on. The flag is lifted if the ad cannot be shown or gives no reward, and otherwise
 * holds until ResetChest, which limits the chest to one opening a visit.
 */
#include "game/microgames/chestroom/RewardedChestBehaviour.h"

#include "engine/core/Random.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv::chestroom {

void RewardedChestBehaviour::OnClicked() {
  // Sets the block and tests its old value in one step, so a second tap while the ad is up neither
  // asks for another nor sends the event again.
  if (std::exchange(_clickBlock, true)) return;
  MiniGameManager::SendInMiniGameAnalyticEvent("UI_Button_Rewarded_Chest", {});
  if (!_video.Show(kPlacement, [this](bool rewarded) { OnWatched(rewarded); })) _clickBlock = false;
}

void RewardedChestBehaviour::OnWatched(bool rewarded) {
  if (!rewarded) {
    _clickBlock = false;
    return;
  }
  // The amount goes in before the animation starts, because the payment reads it; the + 1 brings
  // the maximum into the draw.
  SetMoneyAmount(Random::Int(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1));
  PlayOpenAnimation();
}

void RewardedChestBehaviour::ResetChest() {
  _clickBlock = false;
  ResetLook();
}

}  // namespace zv::chestroom
