/*
 * Builds the menu's scene under the root, a dark camera and one canvas, and puts the controller on
 * that canvas when the manager is constructed. The controller starts its work only when the host
 * activates the menu.
 */
#include "game/modes/menu/MainMenuManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/modes/menu/MainMenu_Controller.h"

namespace zv::menu {
namespace {

MiniGameManager& BuildMenu(GameObject& root) {
  Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
  camera.SetBackground(kInk);
  return root.Add<MainMenuManager>(camera, root.AddChild("Canvas").Add<Canvas>(theme::kGameOrder));
}

}  // namespace

MainMenuManager::MainMenuManager(Camera& camera, Canvas& canvas)
    : MiniGameManager({.gameType = MiniGameTypes::MainMenu}, camera, canvas),
      _controller(canvas.Object().Add<MainMenu_Controller>(*this)) {}

void MainMenuManager::OnJustAfterMiniGameActivated() {
  Instance = this;
  // Until this call the home screen exists, but none of its keys has a listener.
  _controller.Initialize();
}

MiniGameTemplate MainMenuTemplate() { return {"MainMenu", BuildMenu}; }

}  // namespace zv::menu
