/*
 * Checks the remote switch, then lets the consent action subscribe the controller to the level
 * events: a session's start enables it, its completion disables it.
 */
#include "game/framework/levels/NoTouchInterstitialManager.h"

#include "game/framework/levels/LevelManager.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

using sdk::TembrixSDK;

void NoTouchInterstitialManager::Initialize() {
  if (!TembrixSDK::RC_GetBool("NoTouchInterstitialEnabled")) return;
  TembrixSDK::DoConsentRequiringAction(this, &NoTouchInterstitialManager::RCCallback);
}

// Until this runs, neither event reaches the controller.
void NoTouchInterstitialManager::RCCallback() {
  LevelManager::LevelSessionStarted->Add(&_controller, &sdk::NoTouchInterstitialController::Enable);
  LevelManager::LevelSessionCompleted->Add(&_controller, &sdk::NoTouchInterstitialController::Disable);
}

}  // namespace zv
