/*
 * Runs one mini game next to the menu, outside the level flow, and checks how long it lives. The
 * game is told to finish directly, and references to it show when it has been destroyed.
 */
#include "engine/scene/Scene.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/Manipulator.h"
#include "game/framework/minigame/TemplateMiniGameManager.h"
#include "tests/game/GameTest.h"

namespace zv {
namespace {

class ManipulatorTest : public GameTest {
 protected:
  /// The template, run alone beside the menu.
  MiniGameManager& RunAlone() {
    MiniGameManager* game = nullptr;
    Scene::Root().Build("Alone", [&](GameObject& root) {
      game = &TemplateMiniGameManager::Prefab(MiniGameTypes::DrawCircle).Instantiate(root);
      // The game is switched off before the manipulator is added, so finding it active one step
      // later shows that the manipulator started it.
      game->Object().SetActive(false);
      root.Add<Manipulator>(*game, 2);
    });
    Step();
    return *game;
  }
};

TEST_F(ManipulatorTest, AGameRunsAloneAndGoesOnlyAfterItsFinishDelay) {
  BootToMenu();
  // Discards the events of the boot, so that the later check sees only those of the lone game.
  analytics.Take();
  int sessions = 0;
  LevelManager::LevelSessionCompleted->Add([&] { ++sessions; });
  MiniGameManager& game = RunAlone();
  const Ref<MiniGameManager> alone = game;
  int deactivations = 0;
  game.AfterDeactivateFinished.Add([&] { ++deactivations; });
  EXPECT_TRUE(game.Object().IsActiveInScene());
  EXPECT_TRUE(analytics.Take("GD_ChallengeStart").empty()) << "it is no level";

  game.FinishMiniGame(false, 1);
  // The finish delay is 1 s: the game must still exist at 0.9 s and be gone at 1.1 s.
  StepSeconds(0.9);
  EXPECT_TRUE(alone);
  StepSeconds(0.2);
  EXPECT_FALSE(alone);
  EXPECT_EQ(deactivations, 1);
  EXPECT_EQ(sessions, 0) << "no result, no popup";
}

TEST_F(ManipulatorTest, AGameThatNeverFinishesStays) {
  BootToMenu();
  const Ref<MiniGameManager> alone = RunAlone();
  StepSeconds(30);
  EXPECT_TRUE(alone);
}

}  // namespace
}  // namespace zv
