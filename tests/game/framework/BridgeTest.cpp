/*
 * Checks play in which a world takes the place of the main menu and calls games through MGSBridge.
 * BootWithAWorld adds a counting world and its bridge while the application starts. The tests then
 * load a level, finish or leave it, and check that the world is hidden, shown again and refreshed
 * as expected. The last test makes the same kind of calls with no bridge present.
 */
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Scene.h"
#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/startup/GameManager.h"
#include "tests/game/screens/LevelEndTest.h"

namespace zv {
namespace {

/// A world that counts what the bridge asks of it.
class CountingWorld : public CallableMGSMainWorld {
 public:
  using CallableMGSMainWorld::CallableMGSMainWorld;
  void Enable() override { ++enables; }
  void Initialize() override { ++initializations; }
  void RefreshWorld() override { ++refreshes; }
  int enables = 0;
  int initializations = 0;
  int refreshes = 0;
};

class BridgeTest : public LevelEndTest {
 protected:
  // The options are read while booting, so a test that wants another level order must replace this
  // one before it calls BootWithAWorld.
  BridgeTest() { options.remoteValuesJson = R"({"LevelOrder": "\"Ta\",\"Aa\""})"; }

  /// Boots with a world and its bridge under the root, and the template as the circle.
  void BootWithAWorld() {
    ApplicationSetup setup = MakeGameSetup();
    setup.hooks.push_back({StartPhase::BeforeSceneLoad, [] { UseTheTemplate(false); }});
    // The world hangs under GameManager, which has to be found by now, so this waits until the
    // scene has loaded. The world is made before the bridge, which takes it as an argument.
    setup.hooks.push_back({StartPhase::AfterSceneLoad, [this] {
                             GameObject& root = *Scene::Root().Find("GameManager");
                             GameObject& world = root.AddChild("World");
                             Camera& camera = world.AddChild("Camera", {0, 0, -10}).Add<Camera>();
                             Light& light = world.AddChild("Sun").Add<Light>();
                             _world = world.Add<CountingWorld>(camera, light);
                             root.AddChild("Bridge").Add<MGSBridge>(*_world);
                           }});
    Boot(analytics.Watch(std::move(setup)));
    Press("ContinueButton");  // The consent.
    ASSERT_TRUE(StepUntil([] { return GameManager::Initialized(); }));
    Step(2);
  }

  CountingWorld& World() const { return *_world; }
  static bool WorldShown() { return Scene::Root().Find("GameManager/World")->IsActiveInScene(); }

 private:
  // Filled by the hook during Boot, so World() may be used only after BootWithAWorld.
  Ref<CountingWorld> _world;
};

TEST_F(BridgeTest, TheWorldCallsAGameAndIsShownAgainAfterItsResult) {
  BootWithAWorld();
  EXPECT_TRUE(GameManager::IsCallableMGS());
  EXPECT_EQ(World().initializations, 1);
  EXPECT_EQ(World().enables, 1) << "in place of the main menu";
  EXPECT_FALSE(Game());

  MGSBridge::Instance->LoadLevel(kGame, 0, false);
  ASSERT_TRUE(StepUntil([] { return IsPlaying(); }));
  EXPECT_FALSE(WorldShown());
  // Ta comes first in the order, yet level 0 of kGame is Aa: the number is not a position in the
  // whole order.
  EXPECT_EQ(LevelManager::Session().CurrentLevelID, LevelIDs::Aa);

  Game()->FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("NextDayButton"); }));
  Press("NextDayButton");
  ASSERT_TRUE(StepUntil([] { return !Popup().IsOpen() && WorldShown(); }));
  EXPECT_FALSE(Game());
  EXPECT_EQ(World().refreshes, 1);

  // The win has moved the saved level on to 1, so asking for 0 again shows which of the two
  // numbers the game uses.
  MGSBridge::Instance->LoadLevel(kGame, 0, false);
  ASSERT_TRUE(StepUntil([] { return IsPlaying(); }));
  EXPECT_EQ(GameDataManager::GetCurrentLevel(), 1);
  EXPECT_EQ(Level(), 0) << "the level asked for, not the count of levels played";
}

TEST_F(BridgeTest, AGameLeftForTheWorldGoesAtOnceAndALevelNotInTheOrderLeavesTheWorld) {
  BootWithAWorld();
  MGSBridge::Instance->LoadLevel(kGame, 0, false);
  ASSERT_TRUE(StepUntil([] { return IsPlaying(); }));
  // A Ref can still be asked after the game has been destroyed, where a plain pointer would
  // dangle.
  const Ref<MiniGameManager> game = *Game();
  MGSBridge::Instance->ReturnToMainWorld(*game, false);
  ASSERT_TRUE(StepUntil([] { return WorldShown(); }));
  EXPECT_FALSE(game);

  ExpectLog(LogType::Error, "is in the level order");
  MGSBridge::Instance->LoadLevel(kGame, 7, false);
  // Nothing is expected to happen, so there is no condition to wait for; a second gives a wrongly
  // started load time to show.
  StepSeconds(1);
  EXPECT_TRUE(WorldShown());
  EXPECT_FALSE(Game());
}

TEST_F(BridgeTest, AGameLeftForTheWorldTakesItsWheelWithIt) {
  // A number in front of a level code names the micro game that opens before that level, here the
  // wheel.
  options.remoteValuesJson = R"({"LevelOrder": "\"3Ta\",\"3Aa\""})";
  BootWithAWorld();
  MGSBridge::Instance->LoadLevel(kGame, 0, false);
  ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeSpinButton"); }));
  MGSBridge::Instance->ReturnToMainWorld(*Game(), false);
  ASSERT_TRUE(StepUntil([] { return WorldShown(); }));
  EXPECT_FALSE(Find("WheelOfFortune"));
  // The scene and the manager's list are checked separately, since either could keep the wheel
  // after the other let it go.
  EXPECT_TRUE(MicroGameSystemManager::Instance->OpenMicroGames().empty());
}

TEST_F(BridgeTest, WithoutABridgeTheWorldsLevelsDoNothing) {
  BootWithTheTemplate();
  // Kept only to compare addresses: the same manager must still be current after both calls.
  const MiniGameManager* menu = Game();
  LevelManager::Instance->LoadLevelForCallableMGS(kGame, 0, false);
  LevelManager::Instance->RestartLevelForCallableMGS(kGame, 0);
  StepSeconds(1);
  EXPECT_EQ(Game(), menu);
  EXPECT_FALSE(GameManager::IsCallableMGS());
}

}  // namespace
}  // namespace zv
