#include "app/Games.h"

#include "game/drawing/circle/DrawCircle.h"
#include "game/framework/minigame/GameStage.h"
#include "game/modes/menu/MainMenuManager.h"

namespace zv {

void RegisterGames() {
  Catalogue::AddTemplate(MiniGameTypes::MainMenu, menu::MainMenuTemplate());
  for (GameEntry (*entry)() : {
           draw_circle::Entry,
       }) {
    RegisterGame(entry());
  }
}

}  // namespace zv
