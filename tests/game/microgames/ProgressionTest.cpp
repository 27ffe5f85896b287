/*
 * Checks the bar that shows how far a cycle of levels has come, and the badge that its last level
 * earns. Boot sets the length of the cycle and the current level, StartLevel loads that level and
 * waits for the bar, and EndLevel finishes it and waits for the completion. The filled points are
 * the level index modulo the cycle. The count of badges lives in the preferences, where it rises
 * only after the badge has come up, and a test can set it while booting.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

constexpr const char* kBadgeKey = "__PROGRESSION_DATA__";
constexpr const char* kBar = "ProgressionBar/Points";

/// Levels of the circle with a progression bar of `cycle` points, and no ads.
class ProgressionTest : public RewardTest {
 protected:
  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static int Badges() { return Preferences::GetInt(kBadgeKey); }

  void Boot(int cycle, int levelIndex, std::function<void()> prepare = {}) {
    // The doubled braces are how the format string writes plain ones; only the empty pair takes
    // the cycle.
    options.remoteValuesJson = fmt::format(R"({{"LevelOrder": "\"Aa\"", "ProgressionCycle": {}}})", cycle);
    options.settingsJson = R"({"ads": "none"})";  // No full-screen ad between the levels.
    BootToMenu([this, prepare] {
      LevelManager::LevelSessionCompleted->Add([this] { ++levelsCompleted; });
      if (prepare) prepare();
    });
    // Set after the boot, for StartLevel to read. A test that boots again has to call Quit first.
    GameDataManager::GameData().SetCurrentLevel(levelIndex);
  }

  void StartLevel() {
    LevelManager::Instance->LoadLevel(GameDataManager::GetCurrentLevel(), false);
    AwaitBar();
  }

  void AwaitBar() {
    ASSERT_TRUE(StepUntil([this] { return Find(kBar) && Game().Object().IsActiveInScene(); }));
  }

  /// The points, without the track behind them.
  size_t PointCount() const { return Filled().size(); }

  /// Of each point, whether it shows filled.
  std::vector<bool> Filled() const {
    std::vector<bool> filled;
    for (GameObject* point : Get(kBar).Children()) {
      // The track has no Fill child and is left out. A point counts as filled once its fill is
      // wider than half, so one that is still growing may already be true.
      if (GameObject* fill = point->Find("Fill")) filled.push_back(fill->LocalScale().x > 0.5f);
    }
    return filled;
  }

  void EndLevel() {
    // The counter runs on when a test boots several times, so each end is measured against the
    // count before it.
    const int before = levelsCompleted;
    Game().FinishMiniGame(true, 0);
    ASSERT_TRUE(StepUntil([this, before] { return levelsCompleted > before; }, 20));
  }

  std::vector<int> BadgeIds() {
    std::vector<int> ids;
    for (const auto& badge : analytics.Take("GD_CollectBadge")) ids.push_back(badge.At("BadgeID").As<int>());
    return ids;
  }

  int levelsCompleted = 0;
};

TEST_F(ProgressionTest, TheLastLevelOfACycleFillsTheEndPointAndCountsItsBadgeOnceTheGameHasEnded) {
  // Level 9 in a cycle of 5 is its last: 9 % 5 = 4, so four points are full and the end point is
  // still empty.
  Boot(5, 9);
  StartLevel();
  EXPECT_EQ(Filled(), (std::vector{true, true, true, true, false}));
  // The count starts at 0 although the first cycle, levels 0 to 4, lies behind this level. Earlier
  // levels earn nothing afterwards.
  EXPECT_EQ(Badges(), 0) << "a first run stores the count at once";
  EXPECT_TRUE(Preferences::HasKey(kBadgeKey));

  Game().FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return Find("Achievement/Badge"); })) << "the badge comes up once the point is full";
  EXPECT_EQ(Filled().back(), true);
  EXPECT_EQ(Badges(), 0) << "not before the game has reported its end";
  ASSERT_TRUE(StepUntil([this] { return levelsCompleted == 1; }, 20));
  EXPECT_EQ(Badges(), 1);
  const auto badges = analytics.Take("GD_CollectBadge");
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0].At("BadgeID"), sdk::Value(1));
  // The event names the level that has just ended, not the one to come.
  EXPECT_EQ(badges[0].At("LevelIndex"), sdk::Value(9));
  EXPECT_EQ(badges[0].At("LevelTag"), sdk::Value("Aa"));
  EXPECT_FALSE(Find(kBar)) << "nothing of it outlives its level";
  EXPECT_FALSE(Scene::Root().GetInChildren<MicroGameManager>());
}

TEST_F(ProgressionTest, RealLevelsCountOneBadgeAtTheEndOfEachCycle) {
  Boot(2, 0);
  StartLevel();
  for (int level = 0; level < 5; ++level) {
    // Level 0 starts with both points empty and level 1 with the first one full; level 2 begins a
    // new cycle with both empty again. Of the levels 0 to 4, levels 1 and 3 end a cycle, which
    // makes two badges.
    EXPECT_EQ(Filled(), (std::vector{level % 2 == 1, false})) << "level " << level;
    EndLevel();
    // A failed ASSERT inside EndLevel leaves only that function, so the test has to stop itself
    // here.
    if (HasFatalFailure()) FAIL() << "level " << level;
    AwaitBar();
  }
  EXPECT_EQ(Badges(), 2);
  EXPECT_EQ(BadgeIds(), (std::vector{1, 2}));
}

TEST_F(ProgressionTest, ACycleShorterThanOneLevelShowsNoBarAndTheMenuNeverDoes) {
  for (const int cycle : {0, -3}) {
    Boot(cycle, 0);
    EXPECT_FALSE(Find("ProgressionBar")) << "the menu, cycle " << cycle;
    LevelManager::Instance->LoadLevel(0, false);
    // There is no bar to wait for, so the test waits for the game itself and then gives a bar one
    // more second to show up.
    ASSERT_TRUE(StepUntil([] { return Game().GameType() == MiniGameTypes::DrawCircle; }));
    StepSeconds(1);
    EXPECT_FALSE(Find("ProgressionBar")) << "cycle " << cycle;
    Quit();
  }
  Boot(1, 0);
  EXPECT_FALSE(Find("ProgressionBar")) << "the menu";
  StartLevel();
  EXPECT_EQ(PointCount(), 1u) << "a cycle of one level is its end point alone";
  EndLevel();
  EXPECT_EQ(BadgeIds(), (std::vector{1}));
}

// Past the last picture, every further badge shows the last one, the grandest.
TEST_F(ProgressionTest, BadgesBeyondThePicturesShowTheLastPicture) {
  for (const auto& [badges, art] : {std::pair{0, "progression/badge_bronze"},
                                    {2, "progression/badge_gold"},
                                    {3, "progression/badge_gold"},
                                    {40, "progression/badge_gold"}}) {
    // The count is set during the boot, before the level builds its bar. Level 2 is the last in a
    // cycle of 3, so each round ends by earning one more badge, such as 40 to 41.
    Boot(3, 2, [badges] { Preferences::SetInt(kBadgeKey, badges); });
    StartLevel();
    EXPECT_EQ(Get("EndPoint/Badge").Get<Image>()->GetSprite(), Sprite::Named(art)) << badges;
    EndLevel();
    EXPECT_EQ(Badges(), badges + 1);
    Quit();
  }
}

TEST_F(ProgressionTest, ForcingTheCloseSpeedsUpThePointAndTheBadgeThatFollows) {
  Boot(2, 1);
  StartLevel();
  // Taken while the bar is open and before the level ends, as the closing has to be forced while
  // the end point is filling.
  MicroGameManager& bar = *MicroGameSystemManager::Instance->OpenMicroGames().front();
  Game().FinishMiniGame(true, 0);
  Step();
  bar.ForceMicroGameClosing(false);
  EXPECT_FLOAT_EQ(Get("EndPoint").Get<Animator>()->CurrentSpeed(), 3);
  ASSERT_TRUE(StepUntil([this] { return Find("Achievement/Badge"); }));
  // The badge appears only after the call, so the threefold speed has to be handed on to it.
  EXPECT_FLOAT_EQ(Get("Achievement").Get<Animator>()->CurrentSpeed(), 3);
  ASSERT_TRUE(StepUntil([this] { return levelsCompleted == 1; }, 20));
  EXPECT_EQ(BadgeIds(), (std::vector{1}));
  // Forcing the close must not report the level's completion a second time.
  EXPECT_EQ(analytics.Take("GD_LevelComplete").size(), 1u);
}

}  // namespace
}  // namespace zv
