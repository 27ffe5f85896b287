#pragma once

#include "game/microgames/popups/ItemReward.h"
#include "game/microgames/popups/RewardPopup.h"

namespace zv::popups {

/// Offers a random locked item of the game, for a rewarded ad or for money as its kind says; the item won is selected.
class RewardedObjectPopup : public RewardPopup {
 public:
  using RewardPopup::RewardPopup;

 private:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override { GrantItem(HostType(), _itemToChange); }
  void DoOnBoughtWithMoney() override { GrantItem(HostType(), _itemToChange); }

  int _itemToChange = -1;
};

}  // namespace zv::popups
