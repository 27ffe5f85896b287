/*
 * Offers the next character item for an ad or for money, depending on MicroGameType. The item is
 * looked up as the popup activates, and its index then tells the outcome handlers whether there is
 * anything to claim or decline. Button handlers just report the press; the DoOn methods change the
 * saved data.
 */
#include "game/microgames/popups/CustomizableCharacterPopup.h"

#include "game/framework/data/GameDataManager.h"
#include "game/microgames/popups/ItemReward.h"

namespace zv::popups {
namespace {

constexpr MicroGameTypes kForAd = MicroGameTypes::CustomizableCharacterPopupRW;
constexpr MicroGameTypes kForMoney = MicroGameTypes::CustomizableCharacterPopupWithMoney;

}  // namespace

void CustomizableCharacterPopup::OnJustBeforeMicroGameActivated() {
  _itemToChange = GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
  PrepareItem(GameDataManager::RewardedObjectSprites(), _itemToChange);
  // OfferFor gets true for the money type and false for the ad type. Under another type no offer
  // is set up here.
  if (MicroGameType == kForAd || MicroGameType == kForMoney) OfferFor(MicroGameType == kForMoney);
}

void CustomizableCharacterPopup::HandleRewardedButtonEvent() { Report("UI_Button_CustomizableCharacterPopup_ItemPop"); }

void CustomizableCharacterPopup::HandleMoneyButtonEvent() { Report("UI_Button_CustomizableCharacterPopup_Buy"); }

void CustomizableCharacterPopup::HandleNoThanksButtonEvent() {
  if (MicroGameType == kForMoney) Report("UI_Button_CustomizableCharacterPopupMoney_NoThanks");
  if (MicroGameType == kForAd) Report("UI_Button_CustomizableCharacterPopupRW_NoThanks");
}

void CustomizableCharacterPopup::DoOnRewardedAdWatched() {
  // A negative index means that no item was left to offer, so nothing is claimed. The claim takes
  // no index: GameDataManager works out the next object itself.
  if (_itemToChange >= 0) GameDataManager::CustomizableCharacterClaimNextObject();
}

void CustomizableCharacterPopup::DoOnBoughtWithMoney() {
  if (_itemToChange >= 0) GameDataManager::CustomizableCharacterClaimNextObject();
}

void CustomizableCharacterPopup::DoOnNoThanksClicked() {
  // Declining is recorded too, but again only if an item was on offer.
  if (_itemToChange >= 0) GameDataManager::CustomizableCharacterDontClaimNextObject();
}

}  // namespace zv::popups
