#include "game/minigames/pancake_flip/Kitchen.h"

#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/WorldView.h"

namespace zv::pancake_flip {
namespace {

/// The pancake's size, and how much faster than in life it falls, to suit a pan this big. Tuned by playing: it fills
/// the pan but for a finger's width each side, and falls fast enough that a late lift lets it slide too far.
constexpr float kCakeRadius = 1.41f;
constexpr float kCakeThickness = 0.2f;
constexpr float kGravityScale = 5;
/// Tuned by playing: a throw from the middle of the pan turns the pancake over about once, and lands it a little off
/// the middle, which the next throw must make up for. The turn is small on purpose: a steeper one throws so high and
/// so true that a steady hand tosses on for ever.
constexpr PancakeFlip_Pan::Settings kPanSettings{.lowAngle = 4, .highAngle = -12, .lerpValue = 12};

/// High in front of the pan, looking down into it at 30 degrees, with room above it for the highest throw.
constexpr Vec3 kCameraLooksAt{0.4f, 1.5f, 0};
constexpr Vec3 kCameraAt = kCameraLooksAt + Vec3(0, 12, -20.8f);
constexpr float kUnitsAcross = 8.8f;

/// The hand holds the handle's end, off to the right, and the pan turns about it.
constexpr Vec3 kHandAt{3.9f, -2.1f, 0};
constexpr float kHandleLength = 3.1f;
constexpr float kPanRadius = 1.95f;
constexpr float kPanDepth = 0.48f;
constexpr float kPanFloorRadius = 1.5f;
constexpr Vec3 kPanFromHand{-kHandleLength - kPanRadius, 0, 0};
constexpr Vec3 kCakeStart = kHandAt + kPanFromHand + Vec3(0, 1.6f, 0);
/// The pan is deep enough, front to back, that the pancake never slips off that way.
constexpr float kPanDepthZ = 3.4f;
constexpr float kPanFriction = 0.15f;
constexpr float kFloorDip = 5;

/// The counter runs from under the cook to the wall, just behind the pan.
constexpr float kCounterDepth = 9;
constexpr float kCounterBack = 2.2f;

constexpr Color kCounter = Color::Hex(0xE9A25B);
constexpr Color kCounterEdge = Color::Hex(0xF4BE7C);
constexpr Color kSunPatch = Color::Hex(0xFFF1D2);
constexpr Color kPanBlue = Color::Hex(0x34408C);
constexpr Color kPanInside = Color::Hex(0x1E2550);
constexpr Color kHandle = Color::Hex(0x8A5430);
constexpr Color kBatter = Color::Hex(0xF7CB7C);
constexpr Color kBrowned = Color::Hex(0xDE8E3C);
constexpr Color kPale = Color::Hex(0xFBE0A6);

/// The counter, solid, and just above its top the trigger that ends the run.
PancakeFlip_DropChecker& BuildCounter(GameObject& kitchen) {
  GameObject& counter = kitchen.AddChild("Counter", {0, Kitchen::kCounterTop - 3, kCounterBack - kCounterDepth / 2});
  counter.Add<MeshRenderer>(Mesh::Box({34, 6, kCounterDepth}).Painted(kCounter.Darker(0.12f), kCounter))
      .SetGloss(0.05f);
  counter.AddChild("Edge", {0, 2.88f, -kCounterDepth / 2 - 0.05f})
      .Add<MeshRenderer>(Mesh::RoundedBox({34, 0.3f, 0.3f}, 0.12f), kCounterEdge)
      .SetGloss(0.2f);
  GameObject& top = kitchen.AddChild("CounterTop", {0, Kitchen::kCounterTop - 0.5f, 0});
  top.Add<Collider3D>(ColliderShape::Box({80, 1, 30})).SetFriction(0.8f);
  GameObject& drop = kitchen.AddChild("DropChecker", {0, Kitchen::kCounterTop + 0.15f, 0});
  return drop.Add<PancakeFlip_DropChecker>(drop.Add<Collider3D>(ColliderShape::Box({80, 0.3f, 30})).SetTrigger());
}

/// Deep blue enamel outside, dark non-stick inside, with a rolled lip.
Mesh PanMesh() {
  const std::vector<Vec2> shell{{0, -0.1f},
                                {kPanFloorRadius + 0.1f, -0.1f},
                                {kPanRadius - 0.12f, kPanDepth - 0.2f},
                                {kPanRadius + 0.04f, kPanDepth},
                                {kPanRadius - 0.08f, kPanDepth + 0.02f},
                                {kPanFloorRadius, 0.02f},
                                {0, 0.02f}};
  Mesh pan = Mesh::Lathe(shell, 48).Painted(kPanBlue.Darker(0.2f), kPanBlue);
  pan.Add(Mesh::Disc(kPanFloorRadius + 0.05f, 48).Painted(kPanInside), {0, 0.03f, 0});
  return pan;
}

Mesh HandleMesh() {
  Mesh handle = Mesh::Cylinder(0.16f, kHandleLength, 0.14f).Painted(kHandle);
  handle.Add(Mesh::Cylinder(0.1f, 0.5f).Painted(kPanBlue.Darker(0.3f)), {0, -kHandleLength / 2 - 0.1f, 0});
  handle.Add(Mesh::Torus(0.12f, 0.04f, 16).Painted(kHandle.Darker(0.25f)), {0, kHandleLength / 2 - 0.25f, 0});
  return handle;
}

/// A floor and two rims that lean out, and above the floor the trigger that sees landings.
PancakeFlip_FlipChecker& BuildPanColliders(GameObject& pan) {
  // Two slippery halves that dip a little towards the middle.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& half = pan.AddChild("Floor", {side * kPanFloorRadius / 2, -0.15f, 0});
    half.SetLocalEuler({0, 0, side * kFloorDip});
    half.Add<Collider3D>(ColliderShape::Box({kPanFloorRadius + 0.3f, 0.3f, kPanDepthZ})).SetFriction(kPanFriction);
  }
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& rim = pan.AddChild("Rim", {side * (kPanRadius - 0.16f), kPanDepth / 2, 0});
    rim.SetLocalEuler({0, 0, -side * 24});
    rim.Add<Collider3D>(ColliderShape::Box({0.16f, kPanDepth + 0.3f, kPanDepthZ})).SetFriction(kPanFriction);
  }
  GameObject& space = pan.AddChild("FlipChecker", {0, 0.3f, 0});
  auto& trigger = space.Add<Collider3D>(ColliderShape::Box({2 * kPanRadius, 0.6f, kPanDepthZ})).SetTrigger();
  return space.Add<PancakeFlip_FlipChecker>(trigger);
}

/// Spits of hot butter, thrown up where the pancake lands.
ParticleSystem& BuildSplash(GameObject& pan) {
  const ParticleSettings spits{.burst = 14,
                               .duration = 0.1f,
                               .area = {2.2f, 0, 0},
                               .spread = 55,
                               .lifetime = {0.35f, 0.6f},
                               .speed = {2.5f, 5},
                               .size = {0.08f, 0.16f},
                               .gravity = {0, -18, 0},
                               .colors = {Color::Hex(0xFFF4C9), kBatter, kChalk},
                               .endScale = 0.3f};
  return pan.AddChild("Splash", {0, 0.25f, -0.4f}).Add<ParticleSystem>(spits);
}

/// Wisps that rise from the pan while the pancake lies in it.
void BuildSteam(GameObject& pan, PancakeFlip_FlipChecker& flipChecker) {
  const ParticleSettings wisps{.rate = 5,
                               .loops = true,
                               .area = {2.4f, 0, 0},
                               .spread = 12,
                               .lifetime = {1.3f, 2},
                               .speed = {0.7f, 1.1f},
                               .size = {0.35f, 0.55f},
                               .colors = {kWhite.WithAlpha(0.35f), kChalk.WithAlpha(0.28f)},
                               .look = ParticleLook::Glow,
                               .endScale = 2.8f,
                               .fadeOut = 0.6f};
  GameObject& steam = pan.AddChild("Steam", {0, 0.3f, -0.2f});
  auto& particles = steam.Add<ParticleSystem>(wisps);
  flipChecker.EnterPan.Add(&steam, [&particles] { particles.Play(); });
  flipChecker.ExitPan.Add(&steam, [&particles] { particles.Stop(); });
}

struct Cooking {
  PancakeFlip_Pan& pan;
  GameObject& jokerPan;
  PancakeFlip_FlipChecker& flipChecker;
  ParticleSystem& splash;
};

Cooking BuildPan(GameObject& cooking, PancakeFlip_Input& input) {
  GameObject& hand = cooking.AddChild("Hand", kHandAt);
  hand.SetLocalEuler({0, 0, kPanSettings.lowAngle});
  auto& body = hand.Add<Body3D>(BodySettings{.kinematic = true});
  GameObject& handle = hand.AddChild("Handle", {-kHandleLength / 2 + 0.05f, 0.14f, 0});
  handle.SetLocalEuler({0, 0, 84});
  handle.Add<MeshRenderer>(HandleMesh()).SetGloss(0.3f);

  GameObject& pan = hand.AddChild("Pan", kPanFromHand);
  pan.Add<MeshRenderer>(PanMesh()).SetGloss(0.7f);
  PancakeFlip_FlipChecker& flipChecker = BuildPanColliders(pan);
  ParticleSystem& splash = BuildSplash(pan);
  BuildSteam(pan, flipChecker);
  return {hand.Add<PancakeFlip_Pan>(input, body, kPanSettings), pan, flipChecker, splash};
}

/// Golden, browned on one face and pale on the other, so that each flip shows.
Mesh CakeMesh() {
  constexpr float kFace = kCakeThickness / 2 + 0.005f;
  Mesh cake = Mesh::Cylinder(kCakeRadius, kCakeThickness, 0.09f, 40).Painted(kBatter);
  cake.Add(Mesh::Disc(kCakeRadius - 0.2f, 40).Painted(kBrowned), {0, kFace, 0});
  cake.Add(Mesh::Disc(kCakeRadius - 0.3f, 40).Painted(kBrowned.Lighter(0.12f)), {0, kFace + 0.004f, 0}, Vec3(0),
           Vec3(0.55f, 1, 0.5f));
  cake.Add(Mesh::Disc(kCakeRadius - 0.2f, 40).Painted(kPale), {0, -kFace, 0}, {180, 0, 0});
  return cake;
}

PancakeFlip_Cake& BuildCake(GameObject& cooking, const Cooking& pan) {
  GameObject& cake = cooking.AddChild("Pancake", kCakeStart);
  cake.SetLayer(kCakeLayer);
  auto& body = cake.Add<Body3D>(BodySettings{.gravityScale = kGravityScale,
                                             .angularDrag = 0.2f,
                                             .frozenPosition = {.z = true},
                                             .frozenRotation = {.x = true, .y = true},
                                             .continuous = true});
  cake.Add<Collider3D>(ColliderShape::Cylinder(kCakeRadius, kCakeThickness)).SetFriction(0.5f);
  cake.Add<MeshRenderer>(CakeMesh()).SetGloss(0.15f);
  // Stays within the pan's floor, where the pan's own walls hide what would overhang them.
  cake.Add<DropShadow>()
      .OnSurfaceOf(pan.jokerPan, 0.035f)
      .SetReach(kPanFloorRadius - 0.5f)
      .SetColor(Color{0.02f, 0.02f, 0.1f, 0.5f});
  return cake.Add<PancakeFlip_Cake>(body, pan.flipChecker, pan.splash);
}

}  // namespace

PancakeFlip_Gameplay& Kitchen::AddTo(GameStage& stage) {
  kit::AimPerspective(stage.camera, kCameraAt, kCameraLooksAt, kUnitsAcross, 5, 80);
  // Warm light from a window high behind the stove, so that shadows fall towards the cook, under what casts them.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.15f, -1, -0.45f}, Color::Hex(0xFFF4E0));
  GameObject& kitchen = stage.world.AddChild("Kitchen");
  kitchen.AddChild("SunPatch", {-0.6f, 0.4f, kCounterBack + 0.5f})
      .Add<ShapeRenderer>(Shape::Circle(3.9f), kSunPatch)
      .SetOrder(-10);
  auto& drop = BuildCounter(kitchen);

  auto& input = stage.AddTouchArea().Add<PancakeFlip_Input>();
  GameObject& cooking = kitchen.AddChild("Cooking");
  cooking.Add<DropShadow>().OnFloor(kCounterTop);
  const Cooking pan = BuildPan(cooking, input);
  PancakeFlip_Cake& cake = BuildCake(cooking, pan);
  auto& ui = stage.canvas.Add<PancakeFlip_UIController>(stage.game);
  auto& rules = kitchen.Add<PancakeFlip_Gameplay>(PancakeFlip_Gameplay::Parts{pan.pan, cake, ui, drop, pan.jokerPan});
  GameObject& eye = stage.camera.Object();
  rules.Stopped.Add(&eye, [&eye] { kit::Shake(eye, 0.25f); });
  cake.Flipped.Add(&cooking, [&cooking, &cake] { kit::Ripple(cooking, cake.Object().Position(), kChalk, 2.2f); });
  return rules;
}

}  // namespace zv::pancake_flip
