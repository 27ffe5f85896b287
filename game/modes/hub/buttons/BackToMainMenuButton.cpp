/*
 * Decides whether the menu key is shown, and swaps the game for the menu when the hub asks. The
 * hub listens to the key's click, locks its buttons and then calls BackToMenu; a failed load is
 * reported back through LoadFailed so that it can unlock them.
 */
#include "game/modes/hub/buttons/BackToMainMenuButton.h"

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/SceneLighting.h"

namespace zv {

void BackToMainMenuButton::Initialize() {
  // The threshold itself is enough: with a value of 5, the key is hidden at level 4 and shown at
  // level 5.
  Object().SetActive(GameDataManager::GetCurrentLevel() >= GameConfig::MainMenuButtonKey());
}

void BackToMainMenuButton::BackToMenu(bool isGoingDailyChallenge) {
  // Comes before the press sound, which it would otherwise cut off.
  SoundManager::StopAll();
  GameDataManager::GameData().SetIfCameFromMenu(false);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  VibrationManager::Vibrate(HapticKind::Success);
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_MenuButtonClicked", _currentMinigame.LevelParameters());
  SwapGame(_currentMinigame, {.address = Catalogue::AddressOf(MiniGameTypes::MainMenu),
                              .isDailyChallenge = isGoingDailyChallenge,
                              .completesChallenge = true,
                              .requestsInterstitial = true,
                              .onLoaded = SceneLighting::RestoreEnvironment,
                              .onFailed = [this] { LoadFailed.Raise(); }});
}

}  // namespace zv
