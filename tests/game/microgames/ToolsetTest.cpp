#include "engine/scene/Scene.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

constexpr auto kSlice = MiniGameTypes::Slice;

/// Levels of Slice with its three knives in the toolset: free, 250 coins and a rewarded ad.
class ToolsetTest : public RewardTest {
 protected:
  ToolsetTest() { options.remoteValuesJson = R"({"LevelOrder": "\"AAa\"", "GamesHavingToolset": "\"AA\""})"; }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static ItemStatus Status(int tool) { return GameDataManager::GetRewardedItemData(kSlice, tool); }
  static int Selected() { return GameDataManager::GetSelectedRewardedItem(kSlice); }

  void StartLevel(int money = 0) {
    BootToMenu();
    GameDataManager::AddPrimaryMoney(money);
    LevelManager::Instance->LoadLevel(0, false);
    AwaitTools();
  }

  void AwaitTools() {
    ASSERT_TRUE(StepUntil([this] { return IsPressable("FreeToolButton") && Game().Object().IsActiveInScene(); }));
  }

  int levelsCompleted = 0;
};

TEST_F(ToolsetTest, Opens) {
  StartLevel();
  EXPECT_EQ(Selected(), 0);
}

}  // namespace
}  // namespace zv
