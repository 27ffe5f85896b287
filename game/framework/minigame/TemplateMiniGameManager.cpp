/*
 * Builds the bare stage, a camera and a canvas below the game's root, that Prefab passes on to the
 * constructor of the game it creates.
 */
#include "game/framework/minigame/TemplateMiniGameManager.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Theme.h"

namespace zv {

TemplateMiniGameManager::Stage TemplateMiniGameManager::AddStage(GameObject& root) {
  Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
  // Turns the stage's half width into a half height for the kWidth by kMinHeight shape: a half
  // width of 5 at 1000 by 2000 would give 10.
  camera.SetOrthographic(GameStage::kHalfWidth * Screen::kMinHeight / Screen::kWidth).SetFitsWidth(true);
  camera.SetBackground(kInk);
  return {camera, root.AddChild("Canvas").Add<Canvas>(theme::kGameOrder)};
}

}  // namespace zv
