/*
 * Plays whole runs by tapping the screen point where the fly is drawn, and reads the results from
 * the run clock, the vibration list and the scores that the base fixture collects. A run goes
 * through a hovering fly, a first tap that starts fly and clock, a short span in which taps are
 * ignored, then a catch whose time is reported after an end delay. The tests depend on that order,
 * so they tap once before they measure anything else.
 */
#include "game/minigames/catch_the_fly/CatchTheFly_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::catch_the_fly {
namespace {

using Side = CatchTheFly_Fly::POS;

class CatchTheFlyTest : public MiniGameTest {
 protected:
  CatchTheFlyTest() {
    Open(MiniGameTypes::CatchTheFly);
    fly = game->Object().GetInChildren<CatchTheFly_Fly>();
  }

  Vec2 OnTheFly() const { return game->MiniGameCamera().WorldToScreen(fly->Object().Position()); }
  void TapAt(Vec2 point) {
    Tap(point);
    Step();
  }
  // Empties the device's list as it counts, so a result covers just the vibrations since the
  // previous call.
  size_t Felt() { return std::exchange(Platform().GetDevice().vibrations, {}).size(); }
  float Clock() const { return game->Object().GetInChildren<kit::LiveSeconds>()->Value(); }

  CatchTheFly_Fly* fly = nullptr;
};

TEST_F(CatchTheFlyTest, TheFirstTapOnlyStartsTheFlyAndTheClockAndTheCatchEndsTheRunWithTheTime) {
  const Vec3 start = fly->Object().Position();
  StepSeconds(3);
  EXPECT_EQ(Clock(), 0) << "the fly hovers until the first tap";
  TapAt(OnTheFly());
  EXPECT_GT(glm::distance(fly->Object().Position(), start), 0) << "the first tap on the fly does not catch it";
  StepSeconds(CatchTheFly_Fly::kCatchDelay - 0.2);
  TapAt(OnTheFly());
  EXPECT_TRUE(scores.empty()) << "taps in the first half second do nothing";

  // The waits add up to 0.1 s past the catch delay, and the frames stepped by the taps add a
  // little more, hence the expected catch near the delay plus 0.15.
  StepSeconds(0.3);
  TapAt(OnTheFly());
  const float caught = Clock();
  const Vec3 squashedAt = fly->Object().Position();
  StepSeconds(CatchTheFly_Controller::kEndDelay - 0.1);
  EXPECT_TRUE(scores.empty());
  EXPECT_EQ(fly->Object().Position(), squashedAt) << "the fly stays where it was squashed";
  StepSeconds(0.2);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_FLOAT_EQ(scores[0], caught);
  EXPECT_NEAR(caught, CatchTheFly_Fly::kCatchDelay + 0.15, 0.05);
}

TEST_F(CatchTheFlyTest, AMissOnTheTableIsFeltAndOneOnTheFloorIsNot) {
  TapAt(OnTheFly());
  StepSeconds(CatchTheFly_Fly::kCatchDelay + 0.1);
  // Drops the vibrations of the opening tap, so that the count below belongs to the miss alone.
  Felt();
  // Mirroring the fly's position through the centre gives a point on the table well away from the
  // fly.
  const Vec2 table =
      game->MiniGameCamera().WorldToScreen({-fly->Object().Position().x, -fly->Object().Position().y, 1});
  TapAt(table);
  EXPECT_EQ(Felt(), 1u);
  TapAt({20, 1000});
  EXPECT_EQ(Felt(), 0u) << "beside the table nothing is hit";
  EXPECT_TRUE(scores.empty());
}

TEST_F(CatchTheFlyTest, TheFlyNeverTravelsAlongTheSideItIsOn) {
  const auto sideOf = [](Vec3 point) {
    if (std::abs(point.y + CatchTheFly_Fly::kYClamp) < 0.02f) return Side::Down;
    if (std::abs(point.y - CatchTheFly_Fly::kYClamp) < 0.02f) return Side::Up;
    return point.x < 0 ? Side::Left : Side::Right;
  };
  // GetRandomPos also updates Side(), so every draw is checked against the side chosen by the draw
  // before it.
  for (int move = 0; move < 200; ++move) {
    const Side before = fly->Side();
    const Vec3 point = fly->GetRandomPos();
    ASSERT_NE(sideOf(point), before) << "move " << move;
    ASSERT_EQ(fly->Side(), sideOf(point));
  }
}

TEST_F(CatchTheFlyTest, TheJokerGrowsTheHitAreaByHalf) {
  TapAt(OnTheFly());
  Press("JokerButton");
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(fly->Object().Find("Trigger")->LocalScale().x, CatchTheFly_Controller::kJokerScale);
}

}  // namespace
}  // namespace zv::catch_the_fly
