/*
 * Picks a locked item, shows it, and sets the buttons and analytics events by whether the popup's
 * kind asks for an ad or for money.
 */
#include "game/microgames/popups/RewardedObjectPopup.h"

#include "game/framework/minigame/MiniGameManager.h"
#include "game/microgames/popups/ItemReward.h"

namespace zv::popups {
namespace {

bool IsForAd(MicroGameTypes kind) {
  return kind == MicroGameTypes::RewardedObjectPopupCharacterRW || kind == MicroGameTypes::RewardedObjectPopupItemRW;
}

bool IsForMoney(MicroGameTypes kind) {
  return kind == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
         kind == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
}

}  // namespace

// Item i is pictured by entry i - 1: the game's own look has no picture.
void RewardedObjectPopup::OnJustBeforeMicroGameActivated() {
  // The same number is granted once the ad is watched or the money paid, so the item shown is the
  // item won.
  _itemToChange = PickLockedItem(HostType());
  PrepareItem(Host()->Settings.rewardedObjects.RewardedObjectSprites, _itemToChange - 1);
  // An ad kind passes false, which shows the rewarded button and hides the money one. Any other
  // kind than the four above leaves the buttons as the template made them.
  if (IsForAd(MicroGameType) || IsForMoney(MicroGameType)) OfferFor(IsForMoney(MicroGameType));
}

void RewardedObjectPopup::HandleRewardedButtonEvent() { Report("UI_Button_Rewarded_ItemPop"); }

void RewardedObjectPopup::HandleMoneyButtonEvent() { Report("UI_Button_Item_Buy"); }

void RewardedObjectPopup::HandleNoThanksButtonEvent() {
  if (IsForAd(MicroGameType)) Report("UI_Button_ItemPop_NoThanks");
  if (IsForMoney(MicroGameType)) Report("UI_Button_Item_NoThanks");
}

}  // namespace zv::popups
