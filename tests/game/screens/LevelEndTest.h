#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/minigame/TemplateMiniGameManager.h"
#include "game/screens/popups/levelend/LevelEndPopupUI.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {

/// The template game, as it is or with a fail screen, played through the level flow as the circle's level.
class LevelEndTest : public RewardTest {
 protected:
  static constexpr MiniGameTypes kGame = MiniGameTypes::DrawCircle;

  LevelEndTest() { options.remoteValuesJson = R"({"LevelOrder": "\"Aa\",\"Aa\""})"; }

  void BootWithTheTemplate(bool hasFailScreen = false) {
    BootToMenu([hasFailScreen] { UseTheTemplate(hasFailScreen); });
  }

  /// Files the template in place of the circle; to be called before the scene is built.
  static void UseTheTemplate(bool hasFailScreen) {
    MiniGamesPrefabList list = *Assets::Find<MiniGamesPrefabList>(MiniGamesPrefabList::kAddress);
    list.MiniGamePrefabs[static_cast<size_t>(kGame)] = "games/Template";
    Assets::Register("games/Template", hasFailScreen ? FailScreenPrefab() : TemplateMiniGameManager::Prefab(kGame));
    Assets::Register(MiniGamesPrefabList::kAddress, list);
  }

  /// Loads a level, and waits for its game to start.
  MiniGameManager& StartLevel(int index) {
    LevelManager::Instance->LoadLevel(index, false);
    EXPECT_TRUE(StepUntil([] { return IsPlaying(); }));
    return *Game();
  }

  static MiniGameManager* Game() { return MiniGameSystemManager::CurrentMiniGameManager.Get(); }
  /// Whether the template runs, rather than the menu or nothing.
  static bool IsPlaying() { return Game() && Game()->GameType() == kGame && Game()->Object().IsActiveInScene(); }
  static LevelEndPopupUI& Popup() { return *Scene::Root().GetInChildren<LevelEndPopupUI>(); }
  static int Level() { return LevelManager::Session().CurrentLevelIndex; }

  /// Waits for the popup to close and the game of the level with that saved number to start.
  bool ReachesLevel(int level) {
    return StepUntil([=] { return !Popup().IsOpen() && Level() == level && IsPlaying(); }, 20);
  }

  void Shoot(const std::string& name) const {
    if (const char* folder = std::getenv("SHOTS")) Shot(std::string(folder) + "/" + name + ".png");
  }

 private:
  class FailScreenGame : public TemplateMiniGameManager {
   public:
    using TemplateMiniGameManager::TemplateMiniGameManager;
    bool HasFailScreen() const override { return true; }
  };

  static MiniGameTemplate FailScreenPrefab() { return TemplateMiniGameManager::Prefab<FailScreenGame>(kGame); }
};

}  // namespace zv
