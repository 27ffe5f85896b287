/*
 * Carries the player between the main world and single games. LoadLevel hides the world and has
 * the level manager load a game; ReturnToMainWorld or OnLevelEndPopupClosed brings the world back.
 * Both ways of leaving through a snapshot do the actual swap in its callback. Initialize has to
 * run first, because callers reach the bridge through the instance.
 */
#include "game/framework/bridge/MGSBridge.h"

#include "engine/render/Lighting.h"
#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/minigame/SceneLighting.h"
#include "game/screens/panel/GamePanelUI.h"

namespace zv {

void MGSBridge::Initialize() {
  Instance = this;
  _callableMGSMainWorld.Initialize();
}

void MGSBridge::LoadLevel(MiniGameTypes type, int levelIndex, bool restarted) {
  UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  // The callback captures its arguments by value, so it does not depend on this call's locals.
  MiniGameSystemManager::Snapshot(_callableMGSMainWorld.GetCamera(), false, [this, type, levelIndex, restarted] {
    _callableMGSMainWorld.Object().SetActive(false);
    LevelManager::Instance->LoadLevelForCallableMGS(type, levelIndex, restarted);
  });
}

void MGSBridge::RestartLevel(const MiniGameManager& currentMinigame, int levelIndex) {
  LevelManager::Instance->RestartLevelForCallableMGS(currentMinigame.GameType(), levelIndex);
}

void MGSBridge::ReturnToMainWorld(MiniGameManager& currentMinigameManager, bool showTransition) {
  if (showTransition) UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  _callableMGSMainWorld.RefreshWorld();
  GamePanelUI::Get().OpenHideableObjects();
  SceneLighting::RestoreEnvironment();
  // The callback tests this Ref before using the game: without a game it skips the disposal, but
  // still brings the world back.
  const Ref<MiniGameManager> game = currentMinigameManager;
  MiniGameSystemManager::Snapshot(currentMinigameManager.MiniGameCamera(), false, [this, game] {
    if (game) {
      game->Object().SetActive(false);
      game->Object().Destroy();
      // Inside the test, so micro games are closed only when this call disposed of their game.
      MicroGameSystemManager::Instance->CloseMicroGamesOfDisposedMiniGame();
    }
    // The light has an object of its own, which is switched on separately from the world's.
    _callableMGSMainWorld.GetLight().Object().SetActive(true);
    _callableMGSMainWorld.Object().SetActive(true);
  });
}

void MGSBridge::OnLevelEndPopupClosed() {
  GamePanelUI::Get().OpenHideableObjects();
  SceneLighting::RestoreEnvironment();
  ShowMainWorld();
}

void MGSBridge::ShowMainWorld() {
  _callableMGSMainWorld.Object().SetActive(true);
  _callableMGSMainWorld.RefreshWorld();
}

void MGSBridge::MiniGameRelatedScore(int score) { GameDataManager::AddPrimaryMoney(score); }

}  // namespace zv
