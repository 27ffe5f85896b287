#pragma once

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv::menu {

class MainMenu_Controller;

/// The main menu as the host sees it: one more game, built afresh at every visit.
class MainMenuManager final : public MiniGameManager {
 public:
  static inline Ref<MainMenuManager> Instance;

  MainMenuManager(Camera& camera, Canvas& canvas);

  MainMenu_Controller& Controller() const { return _controller; }

 private:
  void OnJustAfterMiniGameActivated() override;

  MainMenu_Controller& _controller;
};

/// The template to register under MiniGameTypes::MainMenu.
MiniGameTemplate MainMenuTemplate();

}  // namespace zv::menu
