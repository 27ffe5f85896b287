#include "app/Games.h"

#include "game/drawing/circle/DrawCircle.h"
#include "game/drawing/dots/DrawDotShape.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/slice/Slice.h"
#include "game/modes/menu/MainMenuManager.h"

namespace zv {

void RegisterGames() {
  Catalogue::AddTemplate(MiniGameTypes::MainMenu, menu::MainMenuTemplate());
  for (GameEntry (*entry)() : {
           draw_circle::Entry,
           draw_dot_shape::SquareEntry,
           draw_dot_shape::StarEntry,
           draw_dot_shape::TriangleEntry,
           slice::Entry,
       }) {
    RegisterGame(entry());
  }
}

}  // namespace zv
