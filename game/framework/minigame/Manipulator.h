#pragma once

#include "game/framework/minigame/MiniGameManager.h"

namespace zv {

/// For developers: runs one game by itself, as if the level flow had started it but with no description, hub set-up,
/// micro game or result around it, and removes it once its closing has begun and its finish delay has passed.
///
///     root.Add<Manipulator>(gameTemplate.Instantiate(root), 0);
class Manipulator : public Component {
 public:
  Manipulator(MiniGameManager& manager, int miniGameLevelIndex)
      : _manager(manager), _miniGameLevelIndex(miniGameLevelIndex) {}

 private:
  void OnCreate() override;
  void FinishMiniGame();

  Ref<MiniGameManager> _manager;
  int _miniGameLevelIndex;
};

}  // namespace zv
