/*
 * Turns a two-coloured wheel to meet coloured orbs and checks scoring, pace, the end of a run and
 * the continue. The helpers are used as a pair: NextOrb() waits for an orb and sets the wheel for
 * or against it, then Arrive() waits until that orb reaches the wheel and starts to close. Nothing
 * comes before a first tap, so the tests begin with TapOnce(), which also makes the first turn.
 */
#include "engine/animation/Tween.h"
#include "game/minigames/rotate_collect/RotateCollect_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::rotate_collect {
namespace {

constexpr Vec2 kThumb{540, 700};

class RotateCollectTest : public MiniGameTest {
 protected:
  RotateCollectTest() {
    Open(MiniGameTypes::RotateCollect);
    spawner = game->Object().GetInChildren<RotateCollect_Spawner>();
    wheel = game->Object().GetInChildren<RotateCollect_CircleParent>();
  }

  void TapOnce() {
    Tap(kThumb);
    Step();
  }
  /// Waits for the next orb and turns the wheel, if need be, so that `matching` decides whether its colour faces it.
  RotateCollect_Object& NextOrb(bool matching) {
    RotateCollect_Object* orb = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (orb = Travelling()); }, 5));
    // The wheel must stand still before its colour is compared: isColorFirst changes half-way
    // through a turn, and a tap in the first half would be lost.
    StepUntil([&] { return !wheel->IsRotating(); }, 1);
    // The left side says whether the colours match now, so the tap comes only when that differs
    // from what is wanted.
    if ((wheel->isColorFirst == orb->isFirstColor) != matching) TapOnce();
    // Lets a turn just begun finish, so that the orb meets a still wheel.
    StepSeconds(wheel->RotateTime());
    return *orb;
  }
  RotateCollect_Object* Travelling() const {
    // Orbs that have reached the wheel remain children while they close, so they are passed over.
    for (auto* orb : spawner->ObjectsParent().GetAllInChildren<RotateCollect_Object>()) {
      if (!orb->IsClosing()) return orb;
    }
    return nullptr;
  }
  void Arrive(const RotateCollect_Object& orb) {
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(StepUntil([&] { return orb.IsClosing(); }, 5));
  }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  float Turn() const { return wheel->Object().LocalEuler().z; }

  RotateCollect_Spawner* spawner = nullptr;
  RotateCollect_CircleParent* wheel = nullptr;
};

TEST_F(RotateCollectTest, TheFirstTapStartsTheOrbsAndTurnsTheWheel) {
  StepSeconds(5);
  EXPECT_EQ(Travelling(), nullptr) << "nothing comes before the first tap";
  TapOnce();
  EXPECT_TRUE(wheel->IsRotating());
  StepSeconds(wheel->RotateTime());
  EXPECT_FALSE(wheel->isColorFirst);
  // Half a turn may read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::abs(Turn()), 180, 1);
  StepSeconds(RotateCollect_Spawner::kTimeDifference + 2.9);
  EXPECT_NE(Travelling(), nullptr) << "the first orb comes after the first wait";
}

TEST_F(RotateCollectTest, ATapInTheFirstHalfOfATurnIsIgnoredAndOneInTheSecondHalfTurnsBack) {
  TapOnce();
  // Only one frame after the first tap. Had it counted, the wheel would be back on its first
  // colour after the wait.
  TapOnce();
  StepSeconds(wheel->RotateTime());
  EXPECT_FALSE(wheel->isColorFirst) << "the second tap came in the first half";

  TapOnce();
  // At 0.6 of the turn the colour has changed but the wheel still moves, which is the moment the
  // next tap needs.
  StepSeconds(0.6 * wheel->RotateTime());
  EXPECT_TRUE(wheel->isColorFirst) << "the colour changes at the half-way point";
  TapOnce();
  EXPECT_TRUE(wheel->IsRotating()) << "a tap after the half-way point starts the next turn at once";
  StepSeconds(wheel->RotateTime());
  EXPECT_FALSE(wheel->isColorFirst);
}

TEST_F(RotateCollectTest, EachOrbOfTheFacingColourScoresAndQuickensTheGame) {
  TapOnce();
  for (int points = 1; points <= 3; ++points) {
    Arrive(NextOrb(true));
    EXPECT_EQ(Score(), points);
  }
  // Both times start at 3 s and lose one kTimeDifference for each orb collected.
  EXPECT_NEAR(spawner->TimeBetweenObjects(), 3 - 3 * RotateCollect_Spawner::kTimeDifference, 1e-4f);
  EXPECT_NEAR(spawner->MoveTime(), 3 - 3 * RotateCollect_Spawner::kTimeDifference, 1e-4f);
  EXPECT_NEAR(wheel->RotateTime(), 0.25f, 0.001f) << "the turns quicken to about 0.25 s and stop there";
  EXPECT_TRUE(scores.empty());
}

TEST_F(RotateCollectTest, AnOrbOfTheOtherColourEndsTheRunAndLaterOrbsOnlyClose) {
  TapOnce();
  Arrive(NextOrb(true));
  Arrive(NextOrb(false));
  EXPECT_EQ(scores, std::vector<float>{1});
  StepSeconds(1);
  TapOnce();
  EXPECT_FALSE(wheel->IsRotating()) << "taps turn nothing after the end";
  // Longer than the 3 s between orbs at the start, so another orb would have shown itself.
  StepSeconds(8);
  EXPECT_EQ(Travelling(), nullptr) << "no orb comes after the end";
  EXPECT_EQ(scores.size(), 1u);
}

TEST_F(RotateCollectTest, ACollectionPulsesOnlyAStillWheelAndATurnNeverLeavesItSwollen) {
  TapOnce();
  Arrive(NextOrb(true));
  EXPECT_TRUE(Tween::IsTweening(wheel->Object())) << "the still wheel pulses";
  Step(2);
  EXPECT_GT(wheel->Object().LocalScale().x, 1);
  // Tapped while the pulse still holds the wheel above its size. If the turn merely stopped the
  // pulse, the wheel would keep that larger scale.
  TapOnce();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(wheel->Object().LocalScale().x, 1) << "the turn cut the pulse short";
}

TEST_F(RotateCollectTest, AContinueClearsTheLaneAndTurnsTheWheelAgain) {
  TapOnce();
  Arrive(NextOrb(true));
  Arrive(NextOrb(false));
  const float wait = spawner->TimeBetweenObjects();
  ContinueAfterAnAd(0);
  EXPECT_EQ(Travelling(), nullptr);
  // Measured from the wait at the end of the run, not from the first wait: the continue gives back
  // three orbs' worth of quickening.
  EXPECT_NEAR(spawner->TimeBetweenObjects(), wait + 3 * RotateCollect_Spawner::kTimeDifference, 1e-4f);
  TapOnce();
  EXPECT_TRUE(wheel->IsRotating());
  Arrive(NextOrb(true));
  EXPECT_EQ(Score(), 2);
  Arrive(NextOrb(false));
  EXPECT_EQ(scores, (std::vector<float>{1, 2}));
}

}  // namespace
}  // namespace zv::rotate_collect
