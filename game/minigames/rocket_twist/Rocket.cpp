/*
 * Builds the rocket and the frost ring of its help from simple meshes and particles. The rocket's
 * root carries the body, the trigger box and the spinning, dashing component, while the mesh sits
 * on a child, so that effects can scale the look without touching the hit box. All mesh sizes are
 * before kScale.
 */
#include "game/minigames/rocket_twist/Rocket.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"

namespace zv::rocket_twist {
namespace {

/// The mesh is drawn at a scale of one and shown larger.
constexpr float kScale = 1.5f;
constexpr float kRadius = 0.2f;
constexpr float kHullLength = 0.56f;
constexpr float kNoseLength = 0.34f;
/// The rocket turns about its middle.
constexpr float kHullY = -0.1f;
constexpr Color kHull = kChalk;
constexpr Color kNose = kCoral;
constexpr Color kWindow = kSky;
constexpr Color kNozzle = Color::Hex(0x59618F);

/// The dash eases out, so that each tap is a kick.
const Curve kDash{{0, 0}, {0.35f, 0.72f}, {1, 1}};

Mesh RocketMesh() {
  Mesh rocket = Mesh::Cylinder(kRadius, kHullLength, 0.05f, 20).Painted(kHull.Darker(0.12f), kHull);
  // Meshes are placed by their middles: half the hull plus half the nose is 0.45, which sets the
  // base of the cone on the top of the hull at 0.28.
  rocket.Add(Mesh::Cone(kRadius, kNoseLength, 20).Painted(kNose), {0, kHullLength / 2 + kNoseLength / 2, 0});
  rocket.Add(Mesh::Cylinder(0.13f, 0.12f, 0, 16).Painted(kNozzle), {0, -kHullLength / 2 - 0.05f, 0});
  // Turned by 90° so that its flat side faces the camera on the negative z side. Its front lies at
  // −0.21, just 0.01 proud of the hull, enough to show without floating.
  rocket.Add(Mesh::Cylinder(0.095f, 0.04f, 0, 16).Painted(kWindow), {0, 0.08f, -kRadius + 0.01f}, {-90, 0, 0});
  rocket.Add(Mesh::Torus(0.1f, 0.025f, 16).Painted(kNose.Darker(0.15f)), {0, 0.08f, -kRadius + 0.01f}, {-90, 0, 0});
  const std::vector<Vec2> fin{{0, 0.18f}, {0, -0.14f}, {0.2f, -0.24f}, {0.2f, -0.1f}};
  for (const float side : {-1.0f, 1.0f}) {
    // At 0.9 of the radius the root of the fin is sunk into the hull, which leaves no gap at the
    // curve. The left fin is the same outline turned half round.
    rocket.Add(Mesh::Extrusion(fin, 0.06f, 0.015f).Painted(kNose), {side * kRadius * 0.9f, -kHullLength / 2 + 0.1f, 0},
               {0, side < 0 ? 180.0f : 0.0f, 0});
  }
  rocket.Add(Mesh::Box({0.05f, 0.3f, 0.22f}).Painted(kNose), {0, -kHullLength / 2 + 0.05f, -kRadius});
  return rocket;
}

ParticleSystem& AddFlame(GameObject& rocket) {
  const ParticleSettings flame{.rate = 40,
                               .loops = true,
                               .playsOnEnable = true,
                               .area = {0.1f, 0, 0},
                               .direction = -kUp,
                               .spread = 14,
                               .lifetime = {0.25f, 0.45f},
                               .speed = {1.2f, 2},
                               .size = {0.2f, 0.34f},
                               .colors = {kAmber, kAmber.Lighter(0.4f), kCoral},
                               .look = ParticleLook::Glow,
                               .endScale = 0.2f,
                               .fadeOut = 0.5f};
  // A child of the rocket and not of the scaled look, so the offset is scaled by hand: 1.5 × (−0.1
  // − 0.28 − 0.14) = −0.78, just behind the nozzle.
  return rocket.AddChild("Flame", {0, kScale * (kHullY - kHullLength / 2 - 0.14f), 0}).Add<ParticleSystem>(flame);
}

}  // namespace

RocketTwist_Arrow& Rocket::AddTo(GameObject& controller, kit::CameraRig& rig, float backZ) {
  GameObject& rocket = controller.AddChild("Rocket", RocketTwist_Arrow::kStart);
  auto& body = rocket.Add<Body3D>(BodySettings{.kinematic = true});
  rocket.Add<Collider3D>(ColliderShape::Box(kHitBox)).SetTrigger();
  // This must stay the first child, since the dash feedback takes the front child as the look. The
  // shift centres the mesh on the pivot: the nose reaches 0.62 above the hull's middle and the
  // fins 0.42 below, so −0.1 puts both ends 0.52 away before scaling.
  GameObject& look = rocket.AddChild("Look", {0, kHullY * kScale, 0});
  look.SetLocalScale(kScale);
  look.Add<MeshRenderer>(RocketMesh()).SetGloss(0.6f);
  rocket.Add<DropShadow>().OnWall(backZ).SetColor({0.02f, 0.02f, 0.1f, 0.4f});
  AddFlame(rocket);
  // The start speed of 0.4 turns a second makes one turn in 2.5 s. The curve covers 72 % of a dash
  // in the first 35 % of its time.
  return rocket.Add<RocketTwist_Arrow>(body, rig, kStartSpeed, kDash);
}

// The ring hangs under the controller and not the rocket, so it does not spin along; the
// controller moves it to the rocket before showing it.
GameObject& Rocket::AddJoker(GameObject& controller) {
  GameObject& joker = controller.AddChild("Joker");
  joker
      .Add<MeshRenderer>(Mesh::Torus(0.85f, 0.07f, 24).Painted(kSky.Lighter(0.3f)).Placed(Vec3(0), {-90, 0, 0}),
                         kWhite.WithAlpha(0.8f))
      .SetGloss(0.9f);
  const ParticleSettings frost{.burst = 16,
                               .rate = 14,
                               .loops = true,
                               .playsOnEnable = true,
                               .area = {1.4f, 1.4f, 0},
                               .lifetime = {0.5f, 0.9f},
                               .speed = {0.2f, 0.6f},
                               .size = {0.06f, 0.14f},
                               .colors = {kChalk, kSky.Lighter(0.4f)},
                               .look = ParticleLook::Glow};
  joker.AddChild("Frost").Add<ParticleSystem>(frost);
  // Hidden until the help is used; the frost plays on enable, so showing the ring is enough to
  // start it.
  joker.SetActive(false);
  return joker;
}

}  // namespace zv::rocket_twist
