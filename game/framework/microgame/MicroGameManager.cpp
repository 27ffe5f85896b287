/*
 * Runs one micro game from activation to deactivation, raising its events around the overridable
 * hooks in a fixed order. Activation keeps the host's type and price and the old time scale before
 * anything is shown. A closing goes through OnMicroGameClosing, which may take its time, and ends
 * in DeActivateMicroGame, which puts the time scale and the panel back.
 */
#include "game/framework/microgame/MicroGameManager.h"

#include "engine/core/Time.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/SceneLighting.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/panel/GamePanelUI.h"

namespace zv {

GameObject& MicroGameManager::Root() const {
  const auto* wrapped = dynamic_cast<const IPlixScripts*>(this);
  return wrapped ? wrapped->ParentGameObject() : Object();
}

void MicroGameManager::ActivateMicroGame(MiniGameManager& miniGameManager) {
  _isActive = true;
  _miniGameManager = miniGameManager;
  _hostType = miniGameManager.GameType();
  _prize = miniGameManager.Settings.rewardedObjects.ObjectPrizeForRewardedObjectPopupWithMoney;
  _timeScaleFromBefore = Time::Scale();
  Time::SetScale(Settings.timeScale);
  OnJustBeforeMicroGameActivated();
  BeforeActivatedFinished.Raise();

  if (!Is2DGame()) SceneLighting::Apply(Settings.lighting);
  Show();
  ListenToButtons();
  if (Settings.hideGamePanel) GamePanelUI::Get().CloseHideableObjects(Settings.showMoneyInPanel);
  OnJustAfterMicroGameActivated();
  AfterActivatedFinished.Raise();
  Started.Raise(*this);
}

void MicroGameManager::Show() {
  if (auto* wrapped = dynamic_cast<IPlixScripts*>(this)) {
    wrapped->Enable();
  } else {
    Object().SetActive(true);
  }
}

void MicroGameManager::HandleMicroGameClosing(bool rewardedWatched) {
  _isClosing = true;
  OnMicroGameClosing(rewardedWatched);
}

void MicroGameManager::ForceMicroGameClosing(bool rewardedWatched) {
  // The exchange marks it as closing and tells whether it already was, so that a closing under
  // way, such as an animation, is left to end by itself.
  if (!std::exchange(_isClosing, true)) DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
  // Clearing the flag first makes a second call, or one before activation, return without raising
  // events or setting the time scale again.
  if (!std::exchange(_isActive, false)) return;
  OnJustBeforeMicroGameDeActivated();
  BeforeDeactivatedFinished.Raise();

  MiniGameManager::SendInMiniGameAnalyticEvent("GD_LevelComplete", {{"ScreenName", ToString(MicroGameType)}});
  Object().SetActive(false);
  Time::SetScale(_timeScaleFromBefore);
  SetButtonsActive(false);
  GamePanelUI::Get().OpenHideableObjects();
  OnJustAfterMicroGameDeActivated();
  AfterDeactivatedFinished.Raise();
  // Raised last, because MicroGameSystemManager destroys the root object in answer to it.
  Finished.Raise(*this, rewardedWatched);
}

}  // namespace zv
