/*
 * Passes hand movements to the overlay that draws them and remembers the last one, so that it can
 * be played again after a pause. The static calls work on the component that Initialize has
 * registered, and ShowHand checks the session's game and the camera before it touches the overlay.
 */
#include "game/framework/prompts/TutorialManager.h"

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/levels/LevelManager.h"
#include "game/screens/overlays/TutorialHandOverlayUI.h"

namespace zv {
namespace {

constexpr OverlayTypes kOverlay = OverlayTypes::TutorialHandOverlayUI;

bool SessionHasHand() { return GameConfig::CanGameTutorialHand(LevelManager::Session().GameType); }

}  // namespace

void TutorialManager::Initialize() {
  _instance = this;
  _tutorialHandOverlayUi = UIManager::Instance->GetOverlayUI<TutorialHandOverlayUI>(kOverlay);
  UIManager::Instance->OpenOverlay(kOverlay);
  // A hand left from an earlier game is forgotten here; otherwise it could come back in a later
  // session of a game that does have the hand.
  LevelManager::LevelSessionStarted->Add(this, [this] {
    if (!SessionHasHand()) _lastHand.reset();
  });
  // Has to come after _instance and the overlay pointer are set, as HideHand returns early without
  // the first and calls through the second.
  HideHand();
}

void TutorialManager::ShowHand(const HandMovementData& data) {
  if (!_instance || !SessionHasHand() || !data.RenderingCam) return;
  UIManager::Instance->OpenOverlay(kOverlay);
  _instance->_tutorialHandOverlayUi->DoHandMovement(data);
  _instance->_lastHand = data;
}

void TutorialManager::HideHand() {
  if (!_instance) return;
  // Forgetting the hand keeps RestartTutorialHand from bringing back one that was hidden on
  // purpose.
  _instance->_lastHand.reset();
  _instance->_tutorialHandOverlayUi->HideHand();
}

void TutorialManager::RestartTutorialHand() {
  // Going through ShowHand repeats its checks, so a hand whose camera has gone since is not shown.
  if (_instance && _instance->_lastHand) ShowHand(*_instance->_lastHand);
}

}  // namespace zv
