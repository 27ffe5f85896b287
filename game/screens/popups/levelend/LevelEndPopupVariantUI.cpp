/*
 * Runs a banner through its life by animator events: an opening clip ends in "OnEnableFinished",
 * which triggers "Close", whose end asks UIManager to close the popup. Initialize starts the
 * chain, after the constructor has connected the animator.
 */
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/screens/popups/levelend/LevelEndContentParts.h"

namespace zv {

LevelEndPopupVariantUI::LevelEndPopupVariantUI(GameObject& mainObject, Animator& animator)
    : IPlixScripts(Object(), mainObject), _animator(animator) {
  // The handler is virtual, so a derived content's override receives these events through the same
  // connection.
  _animator.EventReached.Add(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
}

void LevelEndPopupVariantUI::Initialize(const ScreenParameters& parameters) {
  if (const auto* mark = MainGameObject().GetInChildren<ResultMark>()) mark->Show(ResultOf(parameters).success);
  StartOpening();
}

void LevelEndPopupVariantUI::StartOpening() {
  _animator.SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void LevelEndPopupVariantUI::OnAnimEventOccured(const std::string& key) {
  if (key == "OnEnableFinished") {
    _animator.SetTrigger("Close");
  } else if (key == "OnDisableFinished") {
    CloseThePopup();
  }
}

void LevelEndPopupVariantUI::CloseThePopup() { UIManager::Instance->CloseCurrentPopup(); }

// The fallback is static so that the returned reference stays valid; otherwise the reference lasts
// as long as `parameters`.
const LevelResultParameters& ResultOf(const ScreenParameters& parameters) {
  static const LevelResultParameters kNone;
  const auto* result = std::get_if<LevelResultParameters>(&parameters);
  return result ? *result : kNone;
}

}  // namespace zv
