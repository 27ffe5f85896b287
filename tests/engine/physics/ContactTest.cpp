/*
 * Checks what colliders and bodies report when they meet, and what rays and taps find, in the flat
 * and in the solid solver. Listen turns the contact events of one collider or body into short
 * lines in `heard`, such as "enter Gate", which a test compares as a whole after some physics
 * steps. The last test casts rays directly and sends taps through a camera, with and without an
 * interface in the way.
 */
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace zv {
namespace {

using testing::ElementsAre;

class ContactTest : public PhysicsTest {
 protected:
  /// Writes what `events` hears to `heard`, leaving out repeats of the line before.
  void Listen(ContactEvents& events) {
    const auto note = [this](std::string what, const Collider& other) {
      what += " " + other.Object().Name();
      if (heard.empty() || heard.back() != what) heard.push_back(what);
    };
    // Copies `note`, which holds a pointer to the fixture, so these listeners may be called only
    // while the fixture lives.
    events.TriggerEntered.Add([=](Collider& other) { note("enter", other); });
    events.TriggerStayed.Add([=](Collider& other) { note("inside", other); });
    events.TriggerExited.Add([=](Collider& other) { note("exit", other); });
    events.CollisionEntered.Add([=](const Collision& hit) { note("hit", hit.other); });
    events.CollisionStayed.Add([=](const Collision& hit) { note("on", hit.other); });
    events.CollisionExited.Add([=](const Collision& hit) { note("off", hit.other); });
  }

  std::vector<std::string> heard;
};
INSTANTIATE_TEST_SUITE_P(Physics, ContactTest, testing::Values(Space::Flat, Space::Solid), SpaceName);

// The only collider is on the child Foot, yet the events arrive at the body on its parent. The
// faller passes the trigger, lands, and is then launched upwards so that the contact ends.
TEST_P(ContactTest, ABodyHearsWhatTheCollidersBelowItMeet) {
  Collider& floor = AddFloor();
  AddBlock("Gate", {0, 3}, {2, 1}).SetTrigger();
  GameObject& faller = Scene::Root().AddChild("Faller", {0, 6, 0});
  Body& body = AddBody(faller);
  AddCollider(faller.AddChild("Foot", {0, -1, 0}), ColliderShape::Sphere(0.5f));
  Listen(body);
  Vec3 normals[2] = {};
  body.CollisionEntered.Add([&](const Collision& hit) { normals[0] = hit.normal; });
  floor.CollisionEntered.Add([&](const Collision& hit) { normals[1] = hit.normal; });

  Simulate(100);
  Launch(body, {0, 3});
  Simulate(5);
  EXPECT_THAT(heard, ElementsAre("enter Gate", "inside Gate", "exit Gate", "hit Floor", "on Floor", "off Floor"));
  // The normal points towards the one that listens: up for the body, down for the floor.
  EXPECT_NEAR(normals[0].y, 1, 1e-3f);
  EXPECT_NEAR(normals[1].y, -1, 1e-3f);
}

TEST_P(ContactTest, ATriggerNeedsOnlyAKinematicBodyAndFollowsTransformAndScale) {
  Collider& zone = AddBlock("Zone", {0, 0}, {2, 2}).SetTrigger();
  AddBlock("Scenery", {0, 0}, {1, 1});
  // The ball lies 0.45 off the zone's corner in both x and y, a distance of 0.64, more than its
  // radius of 0.5. Only the bounding boxes overlap, which must not count as entering.
  GameObject& ball = AddBall({1.45f, 1.45f}, {.kinematic = true}).Object();
  Listen(zone);
  Simulate(2);
  EXPECT_THAT(heard, testing::IsEmpty());
  zone.Object().SetLocalPosition(ball.Position());
  Simulate(1);
  // A zone scaled to nothing holds nothing, so the ball leaves it although neither has moved.
  // Scenery is never heard, as neither it nor the zone has a body.
  zone.Object().SetLocalScale(0);
  Simulate(1);
  EXPECT_THAT(heard, ElementsAre("enter Ball", "exit Ball"));
}

TEST_P(ContactTest, LayersThatDoNotCollidePassThroughEachOther) {
  // Only the pair of 7 and 20 is switched off. The ghost falls through gate and floor unheard,
  // while the ball left on its own layer lands on the same floor.
  Physics::SetLayersCollide(7, 20, false);
  AddFloor().Object().SetLayer(20);
  AddBlock("Gate", {0, 1}, {2, 1}).SetTrigger().Object().SetLayer(20);
  Body& ghost = AddBall({0, 3});
  Body& solid = AddBall({5, 3});
  ghost.Object().SetLayer(7);
  Listen(ghost);
  Simulate(75);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_LT(ghost.Object().Position().y, -5);
  EXPECT_NEAR(solid.Object().Position().y, 0.5f, 0.03f);
}

TEST_P(ContactTest, PairsComeInOrderAndAListenerMayDestroyAnything) {
  Collider& first = AddBlock("First", {0.1f, 0}, {1, 1}).SetTrigger();
  Collider& second = AddBlock("Second", {-0.1f, 0}, {1, 1}).SetTrigger();
  Collider& third = AddBlock("Third", {0, 0.1f}, {1, 1}).SetTrigger();
  // Its top is at -0.4 and the ball reaches down to -0.5, so they touch from the start and the hit
  // comes along with the triggers.
  AddBlock("Fourth", {0, -0.9f}, {1, 1});
  Body& ball = AddBall({0, 0});
  Listen(ball);
  first.TriggerEntered.Add([&] { first.Object().Destroy(); });
  // This second listener still runs after the first has destroyed the object that owns them. It
  // removes Second before its turn, so "enter Second" is never heard.
  first.TriggerEntered.Add([&] { second.Object().Destroy(); });
  third.TriggerEntered.Add([&] { AddBall({9, 9}); });
  // Also takes the ball that is reporting the hit and the one Third's listener added, which leaves
  // no object.
  ball.CollisionEntered.Add([] { Scene::Root().DestroyChildren(); });
  Simulate(5);
  EXPECT_THAT(heard, ElementsAre("enter First", "enter Third", "hit Fourth"));
  EXPECT_EQ(Scene::ObjectCount(), 0);

  // The physics must go on working after all that: a new ball falls.
  Body& next = AddBall({0, 0});
  Simulate(5);
  EXPECT_LT(next.Object().Position().y, 0);
}

TEST_P(ContactTest, RaysAndFingersFindTheNearestCollider) {
  struct Target : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    int presses = 0;
  };
  Camera& camera = Scene::Root().AddChild("Camera", {0, 0, -10}).Add<Camera>().SetPerspective(60);
  Collider& disc = AddCollider(Scene::Root().AddChild("Disc", {1, 2, 0}), ColliderShape::Sphere(0.5f));
  Collider& wall = AddCollider(Scene::Root().AddChild("Wall", {0, 0, 5}), ColliderShape::Box({20, 20, 1}));
  wall.Object().SetLayer(3);
  Target& target = disc.Object().Add<Target>();

  // The direction is three units long on purpose; distances must still come out in world units,
  // not in multiples of it.
  const Ray ray{{1, 2, -10}, kForward * 3.0f};
  ASSERT_EQ(Physics::RayCast(ray)->collider, &disc);
  // The flat disc lies in the plane z = 0, 10 from the start; the sphere's front is its radius of
  // 0.5 nearer. A reach of 9 therefore misses both.
  EXPECT_NEAR(Physics::RayCast(ray)->distance, IsFlat() ? 10 : 9.5f, 0.01f);
  EXPECT_FALSE(Physics::RayCast(ray, 9));
  // The mask 1 << 3 has only the wall's layer, so the disc in front is passed over.
  EXPECT_EQ(Physics::RayCast(ray, 100, 1 << 3)->collider, &wall);

  // 0.45 off in x and y is 0.64 from the centre: inside the disc's bounding box but outside its
  // radius. The next tap, 0.42 away, hits.
  Tap(camera.WorldToScreen({1.45f, 2.45f, 0}));
  EXPECT_EQ(target.presses, 0);
  Tap(camera.WorldToScreen({1.3f, 2.3f, 0}));
  EXPECT_EQ(target.presses, 1);
  disc.SetEnabled(false);
  Tap(camera.WorldToScreen({1, 2, 0}));
  EXPECT_EQ(target.presses, 1);

  disc.SetEnabled(true);
  ui::Node(ui::CanvasNode(Scene::Root()), "Pad").Add<TouchArea>();
  // As a child of the first camera with the same angle it sees the same view, but only layer 5.
  // The disc thus counts as drawn over the interface only once it is moved to that layer.
  camera.Object().AddChild("Overlay").Add<Camera>().SetPerspective(60).SetLayerMask(1u << 5).SetOverlayOrder(0);
  Tap(camera.WorldToScreen({1, 2, 0}));
  EXPECT_EQ(target.presses, 1) << "the interface takes what no camera shows over it";
  disc.Object().SetLayer(5);
  Tap(camera.WorldToScreen({1, 2, 0}));
  EXPECT_EQ(target.presses, 2);
}

}  // namespace
}  // namespace zv
