#pragma once

#include "game/framework/microgame/MicroGameManager.h"
#include "game/microgames/wheel/Wheel.h"
#include "game/microgames/wheel/Wheel3DButton.h"
#include "game/screens/IPlixScripts.h"

namespace zv::wheel {

/// The solid things of the wheel's scene.
struct WheelOfFortuneLevelManager {
  Wheel& SoftWheel;
  RewardedWheel& MegaWheel;
  Wheel3DButton& TurnButton;
  Wheel3DButton& RewardedButton;
  Wheel3DButton& NoThanksButton;
};

/// The reward wheel: a free spin for money, then a spin of the mega wheel for a rewarded ad, which wins one of the
/// game's locked items while there is one.
class WheelOfFortuneManager : public MicroGameManager, public IPlixScripts {
 public:
  /// The rewarded and the decline button of `settings` serve the second stage.
  WheelOfFortuneManager(MicroGameSettings settings, GameObject& mainObject, const WheelOfFortuneLevelManager& level,
                        Button& freeSpinButton);

 private:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnNoThanksClicked() override { Leave(false); }
  /// The wheel closes only when it has been played out.
  void OnMicroGameClosing(bool) override {}

  void OfferLockedItem();
  void FreeSpinButton();
  void OnSliceGot(int prize);
  void OfferMegaSpin();
  void ShowOfferButtons(bool isShown);
  void Leave(bool rewardedWatched);

  WheelOfFortuneLevelManager _currentLevel;
  Button& _freeSpinButton;
  int _itemToChange = 0;
};

}  // namespace zv::wheel
