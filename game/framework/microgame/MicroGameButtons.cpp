// How a MicroGameManager answers its three buttons.

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/microgame/MicroGameManager.h"

namespace zv {

// Each button is optional, and those that are not set are skipped.
void MicroGameManager::ListenToButtons() {
  if (Button* button = Settings.rewardedButton) button->Clicked.Add(this, &MicroGameManager::OnRewardedPressed);
  if (Button* button = Settings.buyMoneyButton) button->Clicked.Add(this, &MicroGameManager::OnBuyMoneyPressed);
  if (Button* button = Settings.noThanksButton) button->Clicked.Add(this, &MicroGameManager::OnNoThanksClicked);
  SetButtonsActive(true);
}

void MicroGameManager::SetButtonsActive(bool isActive) {
  for (Button* button : {Settings.rewardedButton, Settings.buyMoneyButton, Settings.noThanksButton}) {
    if (button) button->SetInteractable(isActive);
  }
}

void MicroGameManager::OnRewardedPressed() {
  // Locked before the video is requested, so that a second press cannot ask for another one.
  SetButtonsActive(false);
  HandleRewardedButtonEvent();
  std::string placement = fmt::format("{}{}", ToString(_hostType), ToString(MicroGameType));
  // False means that no video started, so the buttons are released here instead of in
  // OnRewardedAdWatched.
  if (!_video.Show(std::move(placement), [this](bool rewarded) { OnRewardedAdWatched(rewarded); })) {
    SetButtonsActive(true);
  }
}

void MicroGameManager::OnRewardedAdWatched(bool rewarded) {
  // The micro game may have ended while the video ran; then the result is dropped.
  if (!_isActive) return;
  SetButtonsActive(true);
  // Without a reward the micro game stays open, with its buttons ready for another try.
  if (!rewarded) return;
  DoOnRewardedAdWatched();
  CloseAfterAnswer(true);
}

void MicroGameManager::OnBuyMoneyPressed() {
  HandleMoneyButtonEvent();
  // `_prize` is the price here. A player who cannot pay it keeps the micro game open, and nothing
  // is spent.
  if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
  GameDataManager::GameData().addOpData.InterstitialRequested();
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  GameDataManager::OnSpendMoney(_prize);
  DoOnBoughtWithMoney();
  // A purchase closes with true, just like a watched video; only declining passes false.
  CloseAfterAnswer(true);
}

void MicroGameManager::OnNoThanksClicked() {
  HandleNoThanksButtonEvent();
  DoOnNoThanksClicked();
  CloseAfterAnswer(false);
}

void MicroGameManager::CloseAfterAnswer(bool rewardedWatched) {
  // With `stayOpen` the buttons keep working after an answer. Otherwise they are locked before
  // closing, so that no second answer comes in.
  if (Settings.stayOpen) return;
  SetButtonsActive(false);
  HandleMicroGameClosing(rewardedWatched);
}

}  // namespace zv
