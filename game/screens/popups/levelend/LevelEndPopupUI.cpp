/*
 * Ties the content's life to the popup's: made before opening, initialized once open, destroyed
 * after closing. MakeContent has to come first, since OnAfterOpen uses _currentPopupObject.
 */
#include "game/screens/popups/levelend/LevelEndPopupUI.h"

#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/levels/LevelManager.h"
#include "game/kit/Theme.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/popups/levelend/LevelEndWithAnimation.h"

namespace zv {

LevelEndPopupUI& LevelEndPopupUI::AddTo(GameObject& popups) {
  GameObject& screen = AddScreen(popups, "LevelCompletePopup", theme::kPopupOrder);
  return screen.Add<LevelEndPopupUI>(LevelEndWithAnimation::Prefab());
}

void LevelEndPopupUI::OnBeforeOpen(const ScreenParameters&) {
  MakeContent();
  OnLevelEndPopUpOpening->Raise();
}

void LevelEndPopupUI::OnAfterOpen(const ScreenParameters& parameters) { _currentPopupObject->Initialize(parameters); }

// With a bridge present, the bridge is told of the closing and the next level is not loaded from
// here.
void LevelEndPopupUI::OnAfterClose() {
  DestroyContent();
  if (MGSBridge::Instance) return MGSBridge::Instance->OnLevelEndPopupClosed();
  LevelManager::Instance->LoadNextLevel();
}

}  // namespace zv
