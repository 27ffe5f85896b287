#pragma once

#include "engine/scene/Scene.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/GameTest.h"

namespace zv {

/// A test of the level flow, whose order is the circle unless the test gives another.
class LevelTest : public GameTest {
 protected:
  LevelTest() { options.remoteValuesJson = R"({"LevelOrder": "Aa"})"; }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static size_t GameCount() { return Scene::Root().GetAllInChildren<MiniGameManager>().size(); }

  MiniGameManager& StartLevel(int index = 0) {
    LevelManager::Instance->LoadLevel(index, false);
    Step(2);
    return Game();
  }
};

}  // namespace zv
