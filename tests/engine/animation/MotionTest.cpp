/*
 * Checks tweens, eases, routines and animator clips by stepping frames of a sixtieth of a second
 * and reading the object's state after them. Most tests move the one object of the fixture, so 30
 * steps stand for half a second. Expected values fall at the middle or the end of a motion, where
 * a frame too many or too few shows.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

struct MotionTest : EngineTest {
  float X() const { return object.LocalPosition().x; }
  GameObject& object = Scene::Root().AddChild("Object");
};

TEST_F(MotionTest, ATweenStartsFromWhereItsObjectIsAfterTheDelayAndEndsOnTime) {
  bool isDone = false;
  Tween::MoveLocalX(object, 10, 1).SetDelay(0.5f).OnComplete([&] { isDone = true; });
  // Moved during the delay, so the tween must read its start late. After 60 frames, 30 of them
  // delay, it is halfway from 4 to 10, at 7; a start read at creation would give 5.
  object.SetLocalX(4);
  Step(60);
  EXPECT_NEAR(X(), 7, 1e-3);
  Step(29);
  EXPECT_FALSE(isDone);
  Step();
  EXPECT_TRUE(isDone);
  EXPECT_EQ(X(), 10);
}

TEST_F(MotionTest, ATweenCanBePausedRetimedAndSentThereAndBack) {
  const Tween tween = Tween::MoveLocalX(object, 10, 1).PingPong(1);
  Step(30);
  Tween::Pause(object);
  Step(30);
  EXPECT_NEAR(X(), 5, 1e-3);
  Tween::Resume(object);
  // Progress is kept when the duration changes: the half still to go now takes 0.25 seconds, or 15
  // frames, and the way back 30.
  tween.SetDuration(0.5f);
  Step(15);
  EXPECT_NEAR(X(), 10, 1e-3);
  Step(30);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(MotionTest, AnObjectIsTweeningUntilItsOwnTweensAndCallsHaveEnded) {
  GameObject& child = object.AddChild("Child");
  Tween::DelayedCall(object, 0.5f, [] {});
  Tween::Scale(child, 2, 2);
  EXPECT_TRUE(Tween::IsTweening(object));
  Tween::Pause(object);
  Step(60);
  EXPECT_TRUE(Tween::IsTweening(object)) << "a paused call has not ended";
  Tween::Resume(object);
  // The call had its full 30 frames left, as the pause did not count. The child's tween lasts 120
  // frames and has run for 90 at most.
  Step(30);
  EXPECT_FALSE(Tween::IsTweening(object)) << "the child's tween is its own";
  EXPECT_TRUE(Tween::IsTweening(child));
  Tween::Cancel(child);
  EXPECT_FALSE(Tween::IsTweening(child));
}

TEST_F(MotionTest, OnlyUnscaledMotionGoesOnAtTimeScaleZero) {
  Time::SetScale(0);
  Tween::MoveLocalX(object, 1, 0.1f);
  Tween::MoveLocalY(object, 1, 0.1f).Unscaled();
  Step(30);
  EXPECT_EQ(object.LocalPosition(), Vec3(0, 1, 0));
  Time::SetScale(1);
  // A frame of five seconds is cut to the longest step, so motion does not leap after a stall.
  StepFrame(5);
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestStep);
}

TEST_F(MotionTest, RotationsTakeTheShortWayUnlessGivenInDegrees) {
  Tween::RotateLocal(object, {0, 0, 340}, 1);
  Step(30);
  // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350.
  EXPECT_NEAR(object.LocalEuler().z, 350, 0.01);
  Tween::Cancel(object);
  Tween::RotateBy(object, kForward, 400, 1);
  Step(30);
  // Cancelling left the object at 350. Half of 400 adds 200, and 550 less a full turn is 190.
  EXPECT_NEAR(object.LocalEuler().z, 190, 0.01);
}

TEST(EaseTest, EveryEaseIsContinuousAndACurveKeepsToItsKeys) {
  // Runs over the enum's numbers, so the eases must stay without gaps and OutBounce must stay
  // last.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.03) << ease << " at " << t;
    }
  }
  const Curve curve{{0, 100}, {0.8f, 25}, {0.85f, 1}, {1, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 25);
  // Goes past the last key at 1, where the curve must hold its value; between keys it must not
  // overshoot upwards.
  for (float t = 0; t < 1.1f; t += 0.01f) ASSERT_GE(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;
}

Routine Inner(bool fails) {
  co_await Wait::Seconds(0.5f);
  if (fails) throw std::runtime_error("inner failed");
}

// The progress is a reference, so the caller's variable has to outlive the routine.
Routine Outer(bool fails, int& progress) {
  progress = 1;
  co_await Inner(fails);
  progress = 2;
  co_await Wait::NextFrame();
  progress = 3;
}

TEST_F(MotionTest, ARoutineWaitsForANestedOneAndEndsWithItsFailureOrWhenStopped) {
  ExpectLog(LogType::Exception, "inner failed");
  int sound = 0, failing = 0, stopped = 0;
  Routine::Start(object, Outer(false, sound));
  Routine::Start(object, Outer(true, failing));
  const RoutineHandle handle = Routine::Start(object, Outer(false, stopped));
  Step(29);
  EXPECT_EQ(sound, 1);
  Step();
  // At frame 30 the inner routine ends and the outer one goes on in that same frame to 2. Stopping
  // it here keeps it from reaching 3, while the failed one never got past 1.
  handle.Stop();
  Step();
  EXPECT_EQ(sound, 3);
  EXPECT_EQ(failing, 1);
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(GetStats().routines, 0);
}

TEST_F(MotionTest, AnAnimatorFollowsTriggersAndRaisesEachEventOnce) {
  std::vector<std::string> events;
  auto& animator = object.Add<Animator>();
  animator.EventReached.Add([&](const std::string& name) { events.push_back(name); });
  animator.AddClip("Open", 1)
      .LocalX(object, {{0, 0}, {1, 10, Ease::Linear}})
      .SpeedFrom("Pace")
      .EventAt(1, "Opened")
      .Then("Idle");
  animator.AddClip("Idle", 1).EventAt(0, "Beat").Loop();
  animator.AddClip("Close", 1).LocalX(object, {{0, -1}}).On("Leave", "Idle");

  animator.SetFloat("Pace", 2);
  animator.SetTrigger("Open");
  // Close listens for this trigger only from Idle. Sent during Open it is dropped and not saved
  // up, or Idle would be left at once and the second beat would be missing.
  animator.SetTrigger("Leave");
  Step(15);
  EXPECT_NEAR(X(), 5, 1e-3);
  // At pace 2 Open ends after 30 frames. The other 90 are one and a half rounds of Idle, with
  // beats at its start and after one second.
  Step(15 + 90);
  EXPECT_THAT(events, testing::ElementsAre("Opened", "Beat", "Beat"));
  animator.SetTrigger("Leave");
  // The clip's first key applies with the trigger itself, before any frame is stepped.
  EXPECT_EQ(X(), -1);
}

}  // namespace
}  // namespace zv
