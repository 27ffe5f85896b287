#include "game/framework/startup/GameScene.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/minigame/TransitionBackdrop.h"
#include "game/framework/startup/GameManager.h"
#include "game/kit/Theme.h"

namespace zv {
namespace {

void BuildScreens(GameObject& screens) {
  GameObject& overlays = ui::CanvasNode(screens, "Overlays", theme::kOverlayOrder);
  screens.Add<UIManager>(overlays);
}

}  // namespace

void BuildGameScene() {
  Scene::Root().Build("GameManager", [](GameObject& root) {
    root.Add<GameManager>();
    root.AddChild("GameData").Add<GameDataManager>();
    root.AddChild("Levels").Add<LevelManager>();
    root.AddChild("Sound").Add<SoundManager>();
    auto& backdrop = root.AddChild("Backdrop").Add<TransitionBackdrop>();
    root.AddChild("Games").Add<MiniGameSystemManager>(backdrop);
    BuildScreens(root.AddChild("Screens"));
  });
}

}  // namespace zv
