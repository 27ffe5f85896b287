/*
 * Picks the box's item before the popup opens, and reports its two buttons.
 */
#include "game/microgames/popups/MysteryBox.h"

#include "game/framework/minigame/MiniGameManager.h"
#include "game/microgames/popups/ItemReward.h"

namespace zv::popups {

void MysteryBox::OnJustBeforeMicroGameActivated() {
  _itemToChange = PickLockedItem(HostType());
  // Item 3 shows entry 2; with nothing locked, -1 becomes -2, which SpriteAt rejects, so the
  // picture is hidden.
  PrepareItem(Host()->Settings.rewardedObjects.RewardedObjectSprites, _itemToChange - 1);
}

void MysteryBox::HandleRewardedButtonEvent() { Report("UI_Button_Rewarded_GiftBox"); }

void MysteryBox::HandleNoThanksButtonEvent() { Report("UI_Button_GiftBox_NoThanks"); }

}  // namespace zv::popups
