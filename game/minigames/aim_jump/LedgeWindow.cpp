/*
 * Measures every child ledge against one height span and switches just those whose state differs.
 */
#include "game/minigames/aim_jump/LedgeWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace zv::aim_jump {

void LedgeWindow::Follow() {
  if (!_view || !_character) return;
  const float viewY = _view->Position().y;
  const float characterY = _character->Position().y;
  // With the view at 10, the character at 4 and a reach of 6, ledges from -2 to 16 stay.
  const float low = std::min(viewY, characterY) - _reach;
  const float high = std::max(viewY, characterY) + _reach;
  for (GameObject* ledge : Object().Children()) {
    const float y = ledge->Position().y;
    const bool isNear = y >= low && y <= high;
    if (ledge->IsActive() != isNear) ledge->SetActive(isNear);
  }
}

}  // namespace zv::aim_jump
