#pragma once

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv {

/// The game that a new one starts from: a camera, a canvas, no hub, and every hook and switch left as it is. Copy its
/// two files, give the copy its scene, and list it in the catalogue.
class TemplateMiniGameManager : public MiniGameManager {
 public:
  /// An empty scene of a `Game`, filed under `type`.
  template <class Game = TemplateMiniGameManager>
  static MiniGameTemplate Prefab(MiniGameTypes type) {
    return {"TemplateMiniGame", [type](GameObject& root) -> MiniGameManager& {
              const Stage stage = AddStage(root);
              return root.Add<Game>(type, stage.camera, stage.canvas);
            }};
  }

  TemplateMiniGameManager(MiniGameTypes type, Camera& camera, Canvas& canvas)
      : MiniGameManager(MiniGameSettings{.gameType = type}, camera, canvas) {}

  bool HideRestartButton() const override { return false; }

 private:
  struct Stage {
    Camera& camera;
    Canvas& canvas;
  };
  static Stage AddStage(GameObject& root);
};

}  // namespace zv
