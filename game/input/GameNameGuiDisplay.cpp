#include "game/input/GameNameGuiDisplay.h"

#include "engine/ui/Immediate.h"
#include "game/framework/levels/LevelManager.h"
#include "game/input/DeveloperLines.h"

namespace zv {

void GameNameGuiDisplay::OnCreate() {
  Immediate::Pass().Add(this, [this](Immediate& gui) {
    if (!IsRunning() || !DeveloperLines::AreShown()) return;
    const SessionData& session = LevelManager::Session();
    DeveloperLines::Draw(
        gui, kLine, fmt::format("GAME :  {}  {}", ToString(session.MiniGameType), ToString(session.CurrentLevelID)));
  });
}

}  // namespace zv
