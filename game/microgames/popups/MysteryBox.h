#pragma once

#include "game/microgames/popups/ItemReward.h"
#include "game/microgames/popups/RewardPopup.h"

namespace zv::popups {

/// A gift box that holds a random locked item of the game, opened by a rewarded ad.
class MysteryBox : public RewardPopup {
 public:
  using RewardPopup::RewardPopup;

 private:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override { GrantItem(HostType(), _itemToChange); }

  int _itemToChange = -1;
};

}  // namespace zv::popups
