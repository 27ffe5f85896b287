/*
 * Throws the stone by holding and releasing a thumb, then follows the power bar, the slide, the
 * camera and the final score. How full the bar is at release decides how far the stone goes, and
 * the score is the distance along x between the resting stone and the target. The tests read the
 * stone's body and the camera rig directly while time is stepped, and wait on scores for the end
 * of the throw.
 */
#include "engine/physics/Body.h"
#include "game/minigames/impossible_curling/ImpossibleCurling_GameplayManager.h"
#include "game/minigames/impossible_curling/Rink.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::impossible_curling {
namespace {

constexpr Vec2 kThumb{540, 1100};

class ImpossibleCurlingTest : public MiniGameTest {
 protected:
  ImpossibleCurlingTest() {
    Open(MiniGameTypes::ImpossibleCurling);
    StepSeconds(1);
    rules = game->Object().GetInChildren<ImpossibleCurling_GameplayManager>();
    stone = game->Object().GetInChildren<ImpossibleCurling_CurlingStoneController>();
    body = stone->Object().Get<Body2D>();
    rig = game->Object().GetInChildren<ImpossibleCurling_CameraController>();
  }

  /// Holds until the bar has risen to `fill`, and lets go.
  void ThrowAt(float fill) {
    Down(kThumb);
    Step();
    // The release comes on the first frame at or above `fill`, so the throw can be slightly
    // stronger than asked. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(StepUntil([this, fill] { return stone->BarFillAmount() >= fill; }, 3));
    Up();
    Step();
  }
  float StoneX() const { return stone->Object().Position().x; }
  // `path` must name an object below the game's own, since the pointer from Find is dereferenced.
  GameObject& At(const char* path) const { return *game->Object().Find(path); }

  Ref<ImpossibleCurling_GameplayManager> rules;
  Ref<ImpossibleCurling_CurlingStoneController> stone;
  Ref<Body2D> body;
  Ref<ImpossibleCurling_CameraController> rig;
};

TEST_F(ImpossibleCurlingTest, TheBarFillsAndEmptiesWhileHeldAndTheThrowEndsOnceWhenTheStoneIsAtRest) {
  const float target = At("World/Playfield/Target").Position().x;
  EXPECT_TRUE(target >= Rink::kTargetMinX && target <= Rink::kTargetMaxX);
  ASSERT_NE(Find("PowerBar"), nullptr);
  Down(kThumb);
  StepSeconds(0.5);
  // The bar takes 1.1 seconds to fill, so 0.5 / 1.1 gives about 0.45. At 1.5 seconds it is 0.4
  // past full, which takes about 0.36 off again and leaves about 0.64.
  EXPECT_NEAR(stone->BarFillAmount(), 0.45f, 0.03f);
  StepSeconds(1);
  EXPECT_NEAR(stone->BarFillAmount(), 1 - 0.35f, 0.03f) << "full after 1.1 s, and on its way down";
  ASSERT_TRUE(StepUntil([this] { return stone->BarFillAmount() <= 0.5f; }, 2));
  Up();
  Step();
  EXPECT_GT(body->Velocity().x, 10);
  EXPECT_EQ(Find("PowerBar"), nullptr) << "the bar goes with the throw";

  StepSeconds(1);
  EXPECT_GT(StoneX(), 5) << "sliding on";
  ASSERT_TRUE(StepUntil([this] { return !scores.empty(); }, 15));
  EXPECT_NEAR(scores[0], std::abs(StoneX() - target), 1e-3f);
  EXPECT_NEAR(StoneX(), 0.5f * Rink::kFullBarReach, 1.5f) << "half a bar goes about half the full reach";
  EXPECT_FALSE(At("World/Playfield").IsActive()) << "the playfield is hidden at the end";
  StepSeconds(3);
  EXPECT_EQ(scores.size(), 1u) << "a stone at rest ends the run once";
  EXPECT_FALSE(IsPressable("ContinueRunButton")) << "one throw, and no continue";
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(ImpossibleCurlingTest, AReleaseAtAnEmptyBarEndsTwoSecondsLaterWithTheStartingDistance) {
  const float distance = rules->Distance();
  Down(kThumb);
  // No frame passes between press and release, so the bar has no time to rise.
  Up();
  Step();
  ASSERT_TRUE(stone->HasThrown());
  EXPECT_EQ(stone->BarFillAmount(), 0);
  StepSeconds(2.1);
  EXPECT_TRUE(scores.empty()) << "the rest is checked from the two-second mark";
  StepSeconds(0.3);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_FLOAT_EQ(scores[0], distance);
}

TEST_F(ImpossibleCurlingTest, TheCameraNeverScrollsBackWhenTheStoneReboundsFromTheBoards) {
  ThrowAt(0.99f);
  float farthest = rig->Object().Position().x;
  bool rebounded = false;
  while (scores.empty()) {
    StepSeconds(0.05);
    const float x = rig->Object().Position().x;
    ASSERT_GE(x, farthest);
    farthest = x;
    // Remembers a backward motion seen at any sample. Without a rebound, the camera check above
    // would pass without having tested anything.
    rebounded |= body->Velocity().x < 0;
    EXPECT_LT(StoneX(), Rink::kBoardsX + 0.05f) << "the boards stop it";
  }
  EXPECT_TRUE(rebounded);
}

TEST_F(ImpossibleCurlingTest, TheHelpStretchesTheZoneAlongTheSheetButNotItsFlag) {
  GameObject& zone = At("World/Playfield/Target/Zone");
  const Vec3 pole = zone.Find("Flag")->Position();
  const float distance = rules->Distance();
  game->JokerUsed.Raise(false);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(zone.LocalScale().x, 4);
  GameObject* flag = zone.Find("Flag");
  ASSERT_NE(flag, nullptr) << "the flag is back in the zone";
  // The zone is stretched by 4 and the flag's own scale is a quarter, so 4 * 0.25 leaves the flag
  // at its former width.
  EXPECT_NEAR(flag->LocalScale().x, 0.25f, 1e-4f) << "with its own look";
  EXPECT_NEAR(glm::distance(flag->Position(), pole), 0, 1e-4f);
  EXPECT_FLOAT_EQ(rules->Distance(), distance) << "the score is measured as before";
}

}  // namespace
}  // namespace zv::impossible_curling
