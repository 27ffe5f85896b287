#pragma once

#include "game/microgames/popups/RewardPopup.h"

namespace zv::popups {

/// Offers the next head item of the customizable character's unlock order, for a rewarded ad or for money as its kind
/// says. Declining skips that item.
class CustomizableCharacterPopup : public RewardPopup {
 public:
  using RewardPopup::RewardPopup;

 private:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override;
  void DoOnNoThanksClicked() override;

  /// The place in the unlock order; -1 when nothing is left to offer.
  int _itemToChange = -1;
};

}  // namespace zv::popups
