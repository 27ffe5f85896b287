/*
 * Rewrites its line from the current session on every update, but does no formatting while the
 * developer lines are hidden.
 */
#include "game/input/GameNameGuiDisplay.h"

#include "game/framework/levels/LevelManager.h"
#include "game/input/DeveloperLines.h"

namespace zv {

void GameNameGuiDisplay::OnUpdate() {
  if (!DeveloperLines::AreShown()) return;
  const SessionData& session = LevelManager::Session();
  _lines.Show(kLine, fmt::format("GAME :  {}  {}", ToString(session.MiniGameType), ToString(session.CurrentLevelID)));
}

}  // namespace zv
