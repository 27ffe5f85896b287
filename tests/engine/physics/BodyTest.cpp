/*
 * Checks how bodies move, in the flat and in the solid solver, with one set of expectations
 * wherever the two agree. A test builds bodies and colliders with the helpers of PhysicsTest, runs
 * Simulate for a number of physics steps of 0.02 s, and compares poses and speeds with values
 * worked out by hand. Tolerances leave room for the solvers' small errors. Two tests use ordinary
 * frames through Step instead, because they look at what is shown between physics steps.
 */
#include "engine/animation/Tween.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace zv {
namespace {

using BodyTest = PhysicsTest;
INSTANTIATE_TEST_SUITE_P(Physics, BodyTest, testing::Values(Space::Flat, Space::Solid), SpaceName);

// Fifty steps make one second, so free fall reaches 9.81 and doubled gravity 19.62, whatever the
// mass. With a drag of 10 the speed levels off near 1.18, which fits v = v / 1.2 + 0.1962 for each
// step: 0.1962 * 6 = 1.177.
TEST_P(BodyTest, FallsAsItsSettingsSayEvenWithoutACollider) {
  const std::pair<BodySettings, float> cases[] = {
      {{}, -9.81f},
      {{.mass = 7, .gravityScale = 2}, -19.62f},
      {{.drag = 10}, -1.18f},
      {{.frozenPosition = {.y = true}}, 0},
      {{.kinematic = true}, 0},
  };
  for (const auto& [settings, speedAfterASecond] : cases) {
    Body& body = AddBody(Scene::Root().AddChild("Bare"), settings);
    Simulate(50);
    EXPECT_NEAR(VelocityOf(body).y, speedAfterASecond, 0.01f);
    // Both sides are true or both false: a body has sunk just when its case expects a downward
    // speed.
    EXPECT_EQ(body.Object().Position().y < 0, speedAfterASecond < 0);
  }
}

// The impulse gives 8 / 2 = 4 before any step has run. The force gives 300 / 2 * 0.02 = 3 in the
// first step and must not act again in the other nine, which would make it 30.
TEST_P(BodyTest, AForceActsForOneStepAndAnImpulseAtOnce) {
  Body& ball = AddBall({0, 0}, {.mass = 2, .gravityScale = 0});
  Typed(ball, [](auto& body) { body.AddForce(Vec3(0, 300, 0)); });
  Typed(ball, [](auto& body) { body.AddImpulse(Vec3(8, 0, 0)); });
  EXPECT_EQ(VelocityOf(ball), Vec2(4, 0));
  Simulate(10);
  EXPECT_NEAR(VelocityOf(ball).y, 3, 1e-4f);
}

TEST_P(BodyTest, APositiveTorqueRaisesTheAngleAboutZ) {
  Body& ball = AddBall({0, 0}, {.gravityScale = 0, .angularDrag = 0});
  // For mass 1 and radius 0.5: a disc has m * r * r / 2 = 0.125, a sphere 2 / 5 * m * r * r = 0.1.
  const float inertia = IsFlat() ? 0.125f : 0.1f;
  // The torque acts for one step, so this size leaves the ball turning at 90 degrees a second. 26
  // steps are 0.52 s, about 46.8 degrees, within the 2 allowed around 45.
  const float torque = 90 * kDegreesToRadians * inertia / Time::kPhysicsStep;
  IsFlat() ? static_cast<Body2D&>(ball).AddTorque(torque) : static_cast<Body3D&>(ball).AddTorque(kForward * torque);
  Simulate(26);
  EXPECT_NEAR(ball.Object().Euler().z, 45, 2);
}

TEST_P(BodyTest, EveryShapeComesToRestOnTheFloorAtItsScale) {
  AddFloor();
  // A concave outline: the hollow below y = 0 reaches from x = -0.6 to 0.6, so it stands on two
  // feet.
  const std::vector<Vec2> arch{{-1, -0.5f}, {-0.6f, -0.5f}, {-0.6f, 0},   {0.6f, 0},     {0.6f, -0.5f},
                               {1, -0.5f},  {1, 0.2f},      {0.5f, 0.5f}, {-0.5f, 0.5f}, {-1, 0.2f}};
  const ColliderShape pyramid =
      ColliderShape::Hull({{-1, -0.5f, -1}, {1, -0.5f, -1}, {1, -0.5f, 1}, {-1, -0.5f, 1}, {0, 0.5f, 0}});
  for (const ColliderShape& shape :
       {ColliderShape::Box(Vec3(1)), ColliderShape::Sphere(0.5f), ColliderShape::Capsule(0.3f, 1),
        ColliderShape::Cylinder(0.8f, 1), IsFlat() ? ColliderShape::Polygon(arch) : pyramid}) {
    GameObject& thing = Scene::Root().AddChild("Thing", {0, 2, 0});
    thing.SetLocalScale(1.5f);
    AddCollider(thing, shape);
    Body& body = AddBody(thing);
    Simulate(60);
    // Every shape is 1 high, so at scale 1.5 its centre rests 0.75 above the floor's top at 0.
    EXPECT_NEAR(thing.Position().y, 0.75f, 0.03f) << static_cast<int>(shape.kind);
    EXPECT_LT(glm::length(VelocityOf(body)), 0.05f) << static_cast<int>(shape.kind);
    // Clears the spot, as the next shape falls from the same place.
    thing.Destroy();
  }
}

// Two colliders under one body must keep their own surfaces. On the rubber the ball comes back at
// 0.8 * 10 = 8 and, without friction, keeps its 3 sideways; on the felt it hardly bounces and is
// slowed.
TEST_P(BodyTest, BounceAndFrictionBelongToEachCollider) {
  GameObject& table = Scene::Root().AddChild("Table");
  AddBody(table, {.kinematic = true});
  AddCollider(table.AddChild("Felt", {-10, -0.5f, 0}), ColliderShape::Box({20, 1, 4}));
  AddCollider(table.AddChild("Rubber", {10, -0.5f, 0}), ColliderShape::Box({20, 1, 4})).SetBounce(0.8f).SetFriction(0);
  Body& dull = AddBall({-10, 1}, {.gravityScale = 0});
  Body& lively = AddBall({10, 1}, {.gravityScale = 0});
  Launch(dull, {3, -10});
  Launch(lively, {3, -10});
  Simulate(10);
  EXPECT_NEAR(VelocityOf(dull).y, 0, 0.6f);
  EXPECT_LT(VelocityOf(dull).x, 2.5f);
  EXPECT_NEAR(VelocityOf(lively).y, 8, 0.2f);
  EXPECT_NEAR(VelocityOf(lively).x, 3, 0.01f);
}

TEST_P(BodyTest, AKinematicTurnThrowsWhatLiesOnItAtTheSpeedOfTheTurn) {
  GameObject& handle = Scene::Root().AddChild("Handle");
  Body& pan = AddBody(handle, {.kinematic = true});
  AddCollider(handle.AddChild("Pan", {2, -0.1f, 0}), ColliderShape::Box({3, 0.2f, 3}));
  GameObject& cake = Scene::Root().AddChild("Cake", {2, 0.1f, 0});
  AddCollider(cake, ColliderShape::Cylinder(0.6f, 0.15f));
  Body& cakeBody = AddBody(cake, {.continuous = true});
  Simulate(50);
  // The pan's top is at y = 0 and the cake is 0.15 high, so its centre rests at 0.075.
  ASSERT_NEAR(cake.Position().y, 0.075f, 0.03f);

  constexpr float kDegreesAStep = 5;
  // The angles are absolute: 5 and then 10 degrees, which is 5 more in each step.
  for (const float angle : {kDegreesAStep, 2 * kDegreesAStep}) {
    IsFlat() ? static_cast<Body2D&>(pan).MoveRotation(angle)
             : static_cast<Body3D&>(pan).MoveRotation(FromEuler({0, 0, angle}));
    Simulate(1);
  }
  // The 2 is the cake's distance from the axis, not a number of steps: 5 degrees in 0.02 s are
  // 4.36 rad/s, and times 2 that is 8.73 upwards.
  EXPECT_NEAR(VelocityOf(cakeBody).y, 2 * kDegreesAStep * kDegreesToRadians / Time::kPhysicsStep, 0.6f);
  Simulate(10);
  EXPECT_NEAR(handle.Euler().z, 2 * kDegreesAStep, 0.01f);
  EXPECT_EQ(handle.Position(), Vec3(0));
}

TEST_P(BodyTest, AKinematicBodyThatRestedCarriesWhatLiesOnItWhereverItIsPutOrSent) {
  GameObject& lift = AddBlock("Lift", {0, -0.5f}, {4, 1}).Object();
  Body& liftBody = AddBody(lift, {.kinematic = true});
  Body& ball = AddBall({0, 0.5f});
  Simulate(30);
  // Both are moved by their transforms after a rest, so the ball finds support at x = 20 only if
  // the lift's collider has come along.
  lift.SetPosition({20, -0.5f, 0});
  ball.Object().SetPosition({20, 0.5f, 0});
  Simulate(20);
  EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.03f);
  Launch(liftBody, {0, 2});
  Simulate(25);
  EXPECT_GT(lift.Position().y, 0.4f);
  // Half the lift's height and the ball's radius, 0.5 + 0.5, lie between the centres. At speed 2
  // the lift rises about 1 in the 25 steps.
  EXPECT_NEAR(ball.Object().Position().y - lift.Position().y, 1, 0.05f);
}

TEST_P(BodyTest, AKinematicBodyThatRestedStopsWhatFallsOnItAndPushesWhatItMeets) {
  AddFloor();
  GameObject& wall = AddBlock("Wall", {0, 1}, {1, 2}).Object();
  Body& wallBody = AddBody(wall, {.kinematic = true});
  Simulate(30);
  Body& dropped = AddBall({0, 4});
  Body& beside = AddBall({3, 0.5f});
  Simulate(50);
  // The wall's top is at 2, and the ball's radius adds 0.5.
  EXPECT_NEAR(dropped.Object().Position().y, 2.5f, 0.03f);
  Launch(wallBody, {4, 0});
  Simulate(40);
  EXPECT_GT(beside.Object().Position().x, 4);
  // The wall travels 4 * 0.8 = 3.2 and so reaches the ball at x = 3. Their centres can come no
  // nearer than 0.5 + 0.5 = 1, less a little overlap.
  EXPECT_GT(beside.Object().Position().x - wall.Position().x, 0.95f);
}

TEST_P(BodyTest, AContinuousBodyIsStoppedByAThinWall) {
  AddBody(AddBlock("Wall", {5, 0}, {0.05f, 10}).Object(), {.kinematic = true});
  Body& ball = AddBall({0, 0}, {.gravityScale = 0, .continuous = true});
  ball.Object().SetLocalScale(0.2f);
  // At 90 the ball covers 1.8 a step, going from 3.6 to 5.4, so a check of the end poses alone
  // would miss a wall 0.05 thick.
  Launch(ball, {90, 0});
  Simulate(10);
  EXPECT_LT(ball.Object().Position().x, 5);
}

// A frame at speed 6 shows 0.1 of travel but a physics step makes 0.12, so the two do not line up.
// What is drawn must still advance evenly, while OnPhysicsStep sees exact multiples of 0.12,
// starting with 0 before the first move.
TEST_P(BodyTest, IsDrawnEvenlyBetweenStepsWhileStepsSeeTheTruePose) {
  struct Watcher : Component {
    void OnPhysicsStep() override { seen.push_back(Object().Position().x); }
    std::vector<float> seen;
  };
  Body& ball = AddBall({0, 0}, {.gravityScale = 0});
  Watcher& watcher = ball.Object().Add<Watcher>();
  Launch(ball, {6, 0});
  Step(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = ball.Object().Position().x;
    Step();
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1f, 1e-3f);
  }
  for (size_t step = 0; step < watcher.seen.size(); ++step) EXPECT_NEAR(watcher.seen[step], 0.12f * step, 1e-3f);
}

TEST_P(BodyTest, SettingTheTransformTeleportsAndKeepsTheVelocity) {
  Body& ball = AddBall({0, 0}, {.gravityScale = 0});
  // The twin is never moved by hand, so its height tells where the ball should be had only its x
  // changed.
  Body& twin = AddBall({50, 0}, {.gravityScale = 0});
  Launch(ball, {0, 6});
  Launch(twin, {0, 6});
  Step(10);
  ball.Object().SetLocalX(-20);
  // Each frame is checked, because a blend from the old place to the new would show an x between 0
  // and -20.
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    EXPECT_NEAR(ball.Object().Position().x, -20, 1e-4f);
    EXPECT_NEAR(ball.Object().Position().y, twin.Object().Position().y, 1e-4f);
  }
}

TEST_P(BodyTest, SwitchesBetweenKinematicAndDynamic) {
  Body& ball = AddBall({0, 0});
  Simulate(20);
  ball.SetKinematic(true);
  ball.Object().SetPosition({1, 5, 0});
  Simulate(20);
  EXPECT_EQ(ball.Object().Position(), Vec3(1, 5, 0));
  ball.SetKinematic(false);
  Simulate(10);
  // Ten steps of gravity from rest, 9.81 * 0.2 = 1.962: the speed from the first fall is not
  // carried over.
  EXPECT_NEAR(VelocityOf(ball).y, -1.962f, 0.01f);
}

// The scale runs to zero in 2 s and back in 2 more. On the way the tiny box, 300 units out, and
// the polygon with an edge of 0.001 shrink to almost nothing. Without gravity and clear of the
// floor, the thing has no reason to leave y = 1.
TEST_P(BodyTest, SurvivesBeingScaledToNothingAndBack) {
  AddFloor();
  GameObject& thing = Scene::Root().AddChild("Thing", {0, 1, 0});
  AddBody(thing, {.gravityScale = 0});
  AddCollider(thing.AddChild("Far", {300, 0, 0}), ColliderShape::Box(Vec3(0.02f)));
  AddCollider(thing, ColliderShape::Polygon({{0, 0}, {1, 0}, {1, 0.001f}, {0, 1}}));
  Tween::Scale(thing, 0, 2).SetEase(Ease::OutQuad).PingPong(1);
  StepSeconds(4.1);
  EXPECT_NEAR(thing.Position().y, 1, 1e-3f);
}

}  // namespace
}  // namespace zv
