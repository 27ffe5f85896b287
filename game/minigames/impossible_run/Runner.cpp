/*
 * Builds the athlete from simple meshes and drives it with key-framed clips. AddLook makes a tree
 * of joints, with legs and torso on the body and head and arms on the torso, so that turning the
 * body leans the whole figure; the joints then go to the animator. AddTo wraps that look in a
 * physics body, a hit box and a shadow for the hurdle run, while AddLook alone serves a figure
 * that brings its own body. The figure faces +x, and -z is the viewer's side.
 */
#include "game/minigames/impossible_run/Runner.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"

namespace zv::impossible_run {
namespace {

constexpr Color kVest = kSky;
constexpr Color kSkin = Color::Hex(0xF2B38A);
constexpr Color kBand = kCoral;
constexpr Color kShorts = Color::Hex(0x2C3563);
constexpr Color kShoe = kChalk;
// Chosen to fit the legs: a sole lies 0.485 below its leg's joint and the joint 0.02 below the
// body, so 0.5 - 0.505 puts the feet on the floor to within 0.005.
constexpr float kHip = 0.5f;

Mesh TorsoMesh() {
  Mesh torso = Mesh::Cylinder(0.26f, 0.5f, 0.22f, 20).Painted(kVest.Darker(0.15f), kVest);
  // Narrower than the vest and centred 0.22 down, the shorts reach 0.3 below the middle while the
  // vest ends at 0.25, so a rim of them shows beneath it.
  torso.Add(Mesh::Cylinder(0.24f, 0.16f, 0.06f, 20).Painted(kShorts), {0, -0.22f, 0});
  // A plate as far out as the vest's radius of 0.26, on the side turned to the viewer.
  torso.Add(Mesh::Box({0.2f, 0.18f, 0.02f}).Painted(kChalk), {0.02f, 0.02f, -0.26f});
  return torso;
}

Mesh HeadMesh() {
  Mesh head = Mesh::Sphere(0.22f, 20).Painted(kSkin);
  // A little wider than the head's own radius of 0.22, or the band would sink into the sphere.
  head.Add(Mesh::Cylinder(0.225f, 0.07f, 0, 20).Painted(kBand), {0, 0.08f, 0});
  for (const float side : {-1.0f, 1.0f}) {
    head.Add(Mesh::Sphere(0.035f, 8).Painted(kInk), {0.16f, 0.02f, side * 0.08f - 0.12f});
  }
  head.Add(Mesh::Box({0.06f, 0.1f, 0.02f}).Painted(kBand), {-0.22f, 0.06f, 0}, {0, 0, -30});
  return head;
}

Mesh LegMesh() {
  // Moved down by half its length, so that the mesh's origin is the top of the leg: turning the
  // object then swings it from the hip and not about its middle.
  Mesh leg = Mesh::Cylinder(0.07f, 0.42f, 0.07f, 10).Painted(kSkin).Placed({0, -0.21f, 0});
  leg.Add(Mesh::RoundedBox({0.22f, 0.09f, 0.12f}, 0.04f).Painted(kShoe), {0.05f, -0.44f, 0});
  return leg;
}

// Hung from its top like the leg, by half of 0.34, to swing from the shoulder.
Mesh ArmMesh() { return Mesh::Cylinder(0.055f, 0.34f, 0.055f, 10).Painted(kSkin).Placed({0, -0.17f, 0}); }

// The joints that the clips move. In both pairs the first is the one nearer the viewer, so legs[0]
// and arms[0] are on the same side and have to swing against each other.
struct Limbs {
  GameObject& body;
  std::array<GameObject*, 2> legs;
  std::array<GameObject*, 2> arms;
};

/// The legs and arms swing about the hip and the shoulders.
Animator& Animate(GameObject& look, const Limbs& limbs) {
  GameObject& body = limbs.body;
  GameObject& leg0 = *limbs.legs[0];
  GameObject& leg1 = *limbs.legs[1];
  GameObject& arm0 = *limbs.arms[0];
  GameObject& arm1 = *limbs.arms[1];
  auto& animator = look.Add<Animator>();
  // Keys are pairs of time and value, and a single key holds a pose. A looping clip has to end on
  // the values it began with, or it would jerk at each turn of the loop.
  animator.AddClip("Idle", 1.2f)
      .LocalY(body, {{0, 0}, {0.6f, -0.03f}, {1.2f, 0}})
      .Turn(body, {{0, 0}})
      .Turn(leg0, {{0, 4}})
      .Turn(leg1, {{0, -4}})
      .Turn(arm0, {{0, 10}})
      .Turn(arm1, {{0, -10}})
      .Loop();
  constexpr float kStride = 0.36f;
  // The body bobs twice a stride, once for each step: it is highest at a quarter and at three
  // quarters, just when the legs pass each other at 0 degrees. A negative turn of the body leans
  // it forward, and a positive one of a leg swings it forward.
  animator.AddClip("Run", kStride)
      .On("Start")
      .On("Land")
      .SpeedFrom("AnimSpeed")
      .LocalY(body, {{0, 0}, {kStride / 4, 0.06f}, {kStride / 2, 0}, {3 * kStride / 4, 0.06f}, {kStride, 0}})
      .Turn(body, {{0, -12}})
      .Turn(leg0, {{0, 45}, {kStride / 2, -45}, {kStride, 45}})
      .Turn(leg1, {{0, -45}, {kStride / 2, 45}, {kStride, -45}})
      .Turn(arm0, {{0, -50}, {kStride / 2, 50}, {kStride, -50}})
      .Turn(arm1, {{0, 50}, {kStride / 2, -50}, {kStride, 50}})
      .Loop();
  // The sprint's gaits, which its runner plays faster as it goes: a stroll, and a sprint leaning into it.
  constexpr float kWalkStride = 0.7f;
  // Neither this gait nor the sprint below has a trigger of its own, so they must be started by
  // name.
  animator.AddClip("Walk", kWalkStride)
      .SpeedFrom("AnimSpeed")
      .LocalY(body,
              {{0, 0}, {kWalkStride / 4, 0.02f}, {kWalkStride / 2, 0}, {3 * kWalkStride / 4, 0.02f}, {kWalkStride, 0}})
      .Turn(body, {{0, -3}})
      .Turn(leg0, {{0, 22}, {kWalkStride / 2, -22}, {kWalkStride, 22}})
      .Turn(leg1, {{0, -22}, {kWalkStride / 2, 22}, {kWalkStride, -22}})
      .Turn(arm0, {{0, -20}, {kWalkStride / 2, 20}, {kWalkStride, -20}})
      .Turn(arm1, {{0, 20}, {kWalkStride / 2, -20}, {kWalkStride, 20}})
      .Loop();
  constexpr float kSprintStride = 0.3f;
  animator.AddClip("SpeedRun", kSprintStride)
      .SpeedFrom("AnimSpeed")
      .LocalY(body, {{0, 0},
                     {kSprintStride / 4, 0.08f},
                     {kSprintStride / 2, 0},
                     {3 * kSprintStride / 4, 0.08f},
                     {kSprintStride, 0}})
      .Turn(body, {{0, -24}})
      .Turn(leg0, {{0, 60}, {kSprintStride / 2, -55}, {kSprintStride, 60}})
      .Turn(leg1, {{0, -55}, {kSprintStride / 2, 60}, {kSprintStride, -55}})
      .Turn(arm0, {{0, -70}, {kSprintStride / 2, 70}, {kSprintStride, -70}})
      .Turn(arm1, {{0, 70}, {kSprintStride / 2, -70}, {kSprintStride, 70}})
      .Loop();
  // Begins at the run's lean of -12 degrees, so the take-off does not snap the body upright.
  animator.AddClip("Jump", 0.2f)
      .On("Jump")
      .Turn(body, {{0, -12}, {0.2f, -20}})
      .Turn(leg0, {{0, 20}, {0.2f, 70}})
      .Turn(leg1, {{0, -20}, {0.2f, -30}})
      .Turn(arm0, {{0, -50}, {0.2f, 120}})
      .Turn(arm1, {{0, 50}, {0.2f, 140}});
  // The body tips to -80 degrees, nearly flat, and sinks by 0.3 as it does, which brings the hip
  // from 0.5 down to 0.2.
  animator.AddClip("Fall", 0.6f)
      .On("Die")
      .Turn(body, {{0, -12}, {0.6f, -80, Ease::OutBounce}})
      .LocalY(body, {{0, 0}, {0.6f, -0.3f, Ease::OutBounce}})
      .Turn(leg0, {{0, 20}, {0.6f, 60}})
      .Turn(leg1, {{0, -20}, {0.6f, 30}})
      .Turn(arm0, {{0, 0}, {0.6f, 160}})
      .Turn(arm1, {{0, 0}, {0.6f, 130}});
  // Starts from the pose in which the fall ends, -80 degrees and 0.3 down, so the two must be
  // changed together.
  animator.AddClip("Back", 0.3f)
      .On("Init")
      .Then("Idle")
      .Turn(body, {{0, -80}, {0.3f, 0}})
      .LocalY(body, {{0, -0.3f}, {0.3f, 0}});
  return animator.SetDefaultClip("Idle");
}

}  // namespace

Animator& Runner::AddLook(GameObject& character) {
  GameObject& look = character.AddChild("Look");
  GameObject& body = look.AddChild("Body", {0, kHip, 0});
  // The pairs start as null pointers and both loops below must fill them before Animate
  // dereferences them.
  Limbs limbs{body, {}, {}};
  for (int i = 0; i < 2; ++i) {
    const float depth = i == 0 ? -0.12f : 0.12f;
    limbs.legs[i] = &body.AddChild("Leg", {0, -0.02f, depth});
    limbs.legs[i]->Add<MeshRenderer>(LegMesh()).SetGloss(0.2f);
  }
  GameObject& torso = body.AddChild("Torso", {0, 0.3f, 0});
  torso.Add<MeshRenderer>(TorsoMesh()).SetGloss(0.3f);
  torso.AddChild("Head", {0.03f, 0.47f, 0}).Add<MeshRenderer>(HeadMesh()).SetGloss(0.3f);
  for (int i = 0; i < 2; ++i) {
    const float depth = i == 0 ? -0.3f : 0.3f;
    limbs.arms[i] = &torso.AddChild("Arm", {0, 0.16f, depth});
    limbs.arms[i]->Add<MeshRenderer>(ArmMesh()).SetGloss(0.2f);
  }
  return Animate(look, limbs);
}

ImpossibleRun_Man& Runner::AddTo(GameObject& track, kit::CameraRig& camera) {
  GameObject& runner = track.AddChild("Runner");
  // Height and depth are frozen and gravity is off, so the body can only travel along x; the jump
  // is left to the child below.
  auto& rb = runner.Add<Body3D>(
      BodySettings{.gravityScale = 0, .frozenPosition = {.y = true, .z = true}, .frozenRotation = kAllAxes});
  GameObject& character = runner.AddChild("Character");
  // Lifted by half its height, so the box spans 0.05 to 1.15 above the floor. It hangs on the part
  // that jumps, so at the top of a jump of 0.75 its lower edge is at 0.8. As a trigger it reports
  // a touch without stopping the runner.
  character.AddChild("HitBox", {0, kHitBoxBottom + kHitBox.y / 2, 0})
      .Add<Collider3D>(ColliderShape::Box(kHitBox))
      .SetTrigger();
  Animator& animator = AddLook(character);
  // On the runner and not on the part that jumps.
  runner.Add<DropShadow>().OnFloor(0);
  return runner.Add<ImpossibleRun_Man>(ImpossibleRun_Man::Parts{animator, rb, character, camera}, kStartSpeed);
}

}  // namespace zv::impossible_run
