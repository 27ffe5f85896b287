#include "game/screens/popups/levelend/LevelEndPopupUI.h"

#include "game/framework/UIManager.h"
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
  LevelEndPopupVariantUI& content = Prefab.Instantiate(Object());
  _currentPopupObject = content;
  content.Enable();
  UIManager::StretchtRectTransform(content.ParentGameObject());
  UIManager::StretchtRectTransform(content.MainGameObject());
  OnLevelEndPopUpOpening->Raise();
}

void LevelEndPopupUI::OnAfterOpen(const ScreenParameters& parameters) { _currentPopupObject->Initialize(parameters); }

void LevelEndPopupUI::OnAfterClose() {
  if (_currentPopupObject) _currentPopupObject->ParentGameObject().Destroy();
  _currentPopupObject = nullptr;
  if (MGSBridge::Instance) return MGSBridge::Instance->OnLevelEndPopupClosed();
  LevelManager::Instance->LoadNextLevel();
}

}  // namespace zv
