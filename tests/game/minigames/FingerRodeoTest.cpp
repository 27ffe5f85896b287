/*
 * Plays the hold-the-circle game with simulated fingers and checks what starts a hold, what ends
 * it and what score comes out. Touches are aimed by turning the circle's current place in the
 * scene into a screen point, so a test has to ask again after each step in which the circle may
 * have moved. Ride does that for a whole stretch of time; a run then ends by lifting, by sliding
 * off or by leaving the finger at rest. Each end adds one entry to scores, so its size tells a
 * single end from a repeated one.
 */
#include "engine/input/Touches.h"
#include "engine/physics/Collider.h"
#include "game/minigames/finger_rodeo/FingerRodeo_Circle.h"
#include "game/minigames/finger_rodeo/FingerRodeo_GameplayManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::finger_rodeo {
namespace {

class FingerRodeoTest : public MiniGameTest {
 protected:
  FingerRodeoTest() {
    Open(MiniGameTypes::FingerRodeo);
    StepSeconds(1);
    circle = game->Object().GetInChildren<FingerRodeo_Circle>();
  }

  Vec2 OnCircle() const { return ScreenPosition(circle->Object()); }
  /// Keeps the finger on the circle's middle, as a perfect rider would.
  void Ride(double seconds, int finger = 0) {
    // The finger is placed before the frame runs, so it trails the circle by one frame's motion at
    // most. A duration of exactly one frame gives one step, and zero gives none.
    for (double t = 0; t < seconds; t += Harness::kFrameSeconds) {
      Move(OnCircle(), finger);
      Step();
    }
  }
  float Clock() const { return game->Object().GetInChildren<kit::LiveSeconds>()->Value(); }

  Ref<FingerRodeo_Circle> circle;
};

TEST_F(FingerRodeoTest, APressBesideTheCircleStartsNothingAndOneOnItStartsAHoldThatSlidingOffEnds) {
  Tap(OnCircle() + Vec2(250, 0));
  StepSeconds(0.5);
  EXPECT_FALSE(circle->IsInitialized());
  EXPECT_EQ(Clock(), 0);

  Down(OnCircle());
  Step();
  ASSERT_TRUE(circle->IsInitialized());
  Ride(2);
  EXPECT_FALSE(circle->HasTutorialEnded()) << "up and down only for the first three seconds";
  Ride(1.5);
  EXPECT_TRUE(circle->HasTutorialEnded());
  EXPECT_TRUE(scores.empty());

  Move(OnCircle() + Vec2(400, 0));
  Step();
  ASSERT_EQ(scores.size(), 1u) << "off the circle, the run ends at once";
  // Ride(2) and Ride(1.5) make up the 3.5 seconds; the tolerance takes in the single steps around
  // them.
  EXPECT_NEAR(scores[0], 3.5f, 0.1f);
  // Lifting after the slide-off is a second possible end of the same hold, and must not add a
  // second score.
  Up();
  StepSeconds(0.5);
  EXPECT_EQ(scores.size(), 1u);
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(FingerRodeoTest, ASecondFingerNeitherStartsNorEndsTheHold) {
  Down(OnCircle() + Vec2(300, 300));
  Step();
  Down(OnCircle(), 1);
  Step();
  EXPECT_FALSE(circle->IsInitialized()) << "the second finger on the circle";
  // Both fingers leave the screen, so that the next press counts as a first finger again.
  Up(1);
  Up();
  Step();

  Down(OnCircle());
  Step();
  Ride(0.5);
  Down(OnCircle(), 1);
  Ride(0.5);
  // Finger 1 slides off while Ride goes on holding finger 0 on the circle.
  Move(OnCircle() + Vec2(400, 0), 1);
  Ride(0.3);
  Up(1);
  Ride(0.3);
  EXPECT_TRUE(scores.empty()) << "a second finger that slid off and lifted";
  Up();
  Step();
  EXPECT_EQ(scores.size(), 1u) << "the first finger lifting ends it";
}

TEST_F(FingerRodeoTest, TheCircleWanderingAwayFromAFingerAtRestIsASlideOff) {
  Down(OnCircle());
  ASSERT_TRUE(StepUntil([this] { return !scores.empty(); }, 20)) << "the finger never moved";
  EXPECT_GT(scores[0], 0.3f);
  EXPECT_GT(glm::distance(OnCircle(), Touches::Position()), 0) << "the circle left it";
}

TEST_F(FingerRodeoTest, TheHelpGrowsTheCircleAndNarrowsItsAreaWhateverTheSceneSet) {
  // Read before the help, because the x limit is checked as a change from its old value, while the
  // y limits are checked as fixed values.
  const float xMax = circle->XMax();
  game->JokerUsed.Raise(false);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(circle->Object().Find("Grip")->LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(circle->XMax(), xMax - 0.4f);
  EXPECT_FLOAT_EQ(circle->YMin(), -1.97f);
  EXPECT_FLOAT_EQ(circle->YMax(), 1.4f);

  Down(OnCircle());
  Step();
  // Turned back as it comes to an edge, it strays past it by no more than a few steps.
  constexpr float kStray = 0.3f;
  for (int frame = 0; frame < 600 && scores.empty(); ++frame) {
    Ride(Harness::kFrameSeconds);
    const Vec3 at = circle->Object().Position();
    ASSERT_LE(std::abs(at.x), xMax - 0.4f + kStray);
    ASSERT_TRUE(at.y >= -1.97f - kStray && at.y <= 1.4f + kStray) << at.y << " frame " << frame;
  }
  Up();
}

TEST_F(FingerRodeoTest, AContinueKeepsTheTimeAndPutsASlowerCircleBackToBePressedAgain) {
  const Vec3 start = circle->Object().Position();
  Down(OnCircle());
  Step();
  Ride(4);
  const float speed = circle->StartSpeed();
  Up();
  Step();
  ASSERT_EQ(scores.size(), 1u);

  ContinueAfterAnAd(1);
  EXPECT_EQ(circle->Object().Position(), start);
  EXPECT_FLOAT_EQ(circle->StartSpeed(), speed * 0.75f);
  EXPECT_FLOAT_EQ(circle->Object().LocalScale().x, 1);
  StepSeconds(1);
  EXPECT_EQ(circle->Object().Position(), start) << "at rest until pressed";
  EXPECT_NEAR(Clock(), scores[0], 1e-4f);

  Down(OnCircle());
  Step();
  Step(2);
  // In a first hold the circle moves up and down only for three seconds, so a change of x within
  // three frames shows that a continued hold skips that stage.
  EXPECT_NE(circle->Object().Position().x, start.x) << "wandering every way at once";
  Ride(1);
  Up();
  Step();
  ASSERT_EQ(scores.size(), 2u);
  // The second score includes the first: about 4 seconds, then about 5 after one more second of
  // riding.
  EXPECT_NEAR(scores[1], scores[0] + 1, 0.1f);
}

TEST_F(FingerRodeoTest, AtFullSpeedTheCircleLandsOnItsTargetAtEveryStep) {
  // So wide that the finger stays on it, wherever it jumps.
  GameObject& spare = circle->Object().Parent()->AddChild("Spare", {0, 0, -1});
  spare.AddChild("Grip").Add<Collider2D>(ColliderShape::Circle(20));
  auto& fast =
      spare.Add<FingerRodeo_Circle>(game->MiniGameCamera(), FingerRodeo_Circle::Settings{0, 1.2f, 0.01f, -3, 3});
  fast.SetupMaxMinX();
  Down(ScreenPosition(spare));
  Step();
  ASSERT_TRUE(fast.IsInitialized());
  for (int frame = 0; frame < 10; ++frame) {
    const Vec3 before = spare.Position();
    Step(3);  // at least two physics steps
    EXPECT_NE(spare.Position(), before);
    // Exact equality is meant here. Together with the check above, it shows that the object moved
    // on and still ended right on its target.
    EXPECT_EQ(spare.Position(), fast.Target()) << "no overshoot past it";
  }
  Up();
}

}  // namespace
}  // namespace zv::finger_rodeo
