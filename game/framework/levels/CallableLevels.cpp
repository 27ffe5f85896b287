// How LevelManager serves the world of the callable-world mode, which picks the games itself.

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/LevelManager.h"

namespace zv {

// Here `levelIndex` is compared with the level's number inside its game, not with its place in the
// order. If several entries of the order match, the first wins.
void LevelManager::LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) {
  if (!MGSBridge::Instance) return;
  const auto level = std::find_if(_orderedLevels.begin(), _orderedLevels.end(), [=](const LevelData& it) {
    return it.MiniGameType == type && it.MiniGameLevel == levelIndex;
  });
  if (level == _orderedLevels.end()) {
    Log::Error("No level of {} at level {} is in the level order", ToString(type), levelIndex);
    return MGSBridge::Instance->ShowMainWorld();
  }
  if (!HasTemplate(*level, levelIndex)) return LoadLevel(levelIndex + 1, false);

  // Copied so that the callback owns its level and does not depend on this call's locals when the
  // template arrives.
  const LevelData found = *level;
  Assets::Load<MiniGameTemplate>(*this, _miniGamePrefabs.Of(type), [=, this](const MiniGameTemplate* game) {
    if (!game) {
      Log::Error(kLoadFailedText);
      return MGSBridge::Instance->ShowMainWorld();
    }
    // The session is filled before ListenToTheLevel raises LevelDataLoaded, so its listeners
    // already read the new level from Session().
    BuildSession(found, *game, levelIndex);
    ListenToTheLevel(restarted);
    GameDataManager::GameData().addOpData.InterstitialRequested();
  });
}

// Without a bridge nothing happens, not even the LevelRestarted event.
void LevelManager::RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) {
  if (!MGSBridge::Instance) return;
  LevelRestarted->Raise();
  UnloadLevel();
  LoadLevelForCallableMGS(type, levelIndex, true);
}

}  // namespace zv
