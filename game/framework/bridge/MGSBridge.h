#pragma once

#include "game/framework/MiniGameTypes.h"
#include "game/framework/microgame/CallableMGSMainWorld.h"

namespace zv {

class MiniGameManager;

/// Its presence under the root switches the framework to the callable-world mode: a world of the game's own stays
/// between the levels, calls single games from the level order, and takes the player back after each one.
class MGSBridge : public Component {
 public:
  static inline Ref<MGSBridge> Instance;

  explicit MGSBridge(CallableMGSMainWorld& mainWorld) : _callableMGSMainWorld(mainWorld) {}

  /// Becomes the instance, and readies the world.
  void Initialize();
  void EnableWorld() { _callableMGSMainWorld.Enable(); }
  void DisableWorld() { _callableMGSMainWorld.Disable(); }

  /// Hides the world behind a snapshot of it and loads the first level of the order with that game and level.
  void LoadLevel(MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevel(const MiniGameManager& currentMinigame, int levelIndex);
  /// Leaves the game at once, behind a snapshot of it.
  void ReturnToMainWorld(MiniGameManager& currentMinigameManager, bool showTransition);
  /// After a level's result, in place of the next level.
  void OnLevelEndPopupClosed();
  /// Shows the world again, as when a level could not be found.
  void ShowMainWorld();

  /// Money that the world pays.
  static void MiniGameRelatedScore(int score);

 private:
  CallableMGSMainWorld& _callableMGSMainWorld;
};

}  // namespace zv
