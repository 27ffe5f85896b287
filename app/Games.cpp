#include "app/Games.h"

#include "game/drawing/circle/DrawCircle.h"
#include "game/framework/minigame/GameStage.h"

namespace zv {

void RegisterGames() {
  for (GameEntry (*entry)() : {
           draw_circle::Entry,
       }) {
    RegisterGame(entry());
  }
}

}  // namespace zv
