#include "game/minigames/finger_rodeo/Arena.h"

#include <numbers>

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/Rect.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/kit/WorldView.h"

namespace zv::finger_rodeo {
namespace {

/// Tuned by playing: a calm first few seconds that a beginner survives, and a bronco past half a minute.
constexpr FingerRodeo_Circle::Settings kSettings{
    .verticalTutorialTime = 3, .startSpeed = 0.006f, .speedIncreaseSpeed = 0.000025f, .yMin = -3.6f, .yMax = 3};

/// Low in the ring, and inside the help's narrower area too.
constexpr float kStartY = -1.7f;
/// The sand lies behind the circle, which floats just above it, facing the camera.
constexpr float kSandZ = 0.6f;
constexpr float kCircleZ = -0.3f;
/// The ring's fence, a little outside the reach of the circle.
constexpr Vec2 kRingHalfSize{4.7f, 5.2f};
constexpr float kRingMiddleY = -0.3f;

constexpr Color kLeather = Color::Hex(0x9A5B2E);
constexpr Color kLeatherDark = Color::Hex(0x6E3B1B);
constexpr Color kStitch = Color::Hex(0xFFF1D6);
constexpr Color kRed = Color::Hex(0xE2483D);
constexpr Color kGold = Color::Hex(0xFFC43D);
constexpr Color kRail = Color::Hex(0xF7F2E8);
constexpr Color kPost = Color::Hex(0xB5733F);
constexpr Color kHay = Color::Hex(0xF2C94C);
constexpr Color kDust = Color::Hex(0xFFF3DA);

/// Faces a mesh built about the y axis towards the camera.
constexpr Vec3 kFacingCamera{-90, 0, 0};

/// A horseshoe, open at the top: a lucky charm on the badge and a print in the sand.
Mesh Horseshoe(float radius, float thickness, float depth, float bevel = 0) {
  constexpr int kSteps = 18;
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kOpen = 0.3f * kPi;
  const auto point = [](int step, float distance) {
    const float angle = kPi / 2 + kOpen + (2 * kPi - 2 * kOpen) * step / kSteps;
    return Vec2(std::cos(angle), std::sin(angle)) * distance;
  };
  std::vector<Vec2> outline;
  for (int step = 0; step <= kSteps; ++step) outline.push_back(point(step, radius));
  for (int step = kSteps; step >= 0; --step) outline.push_back(point(step, radius - thickness));
  return Mesh::Extrusion(outline, depth, bevel);
}

/// Raked sand with a darker ring where the hooves have trodden, and prints scattered about.
void BuildSand(GameObject& arena) {
  GameObject& sand = arena.AddChild("Sand", {0, 0, kSandZ + 0.5f});
  sand.Add<MeshRenderer>(Mesh::Box({30, 40, 1}).Painted(Arena::kSand.Darker(0.12f), Arena::kSand)).SetGloss(0.05f);
  Mesh marks = Mesh::Disc(3.3f, 64).Painted(Arena::kSand.Darker(0.13f)).Placed({0, 0, 0}, kFacingCamera);
  marks.Add(Mesh::Disc(2.9f, 64).Painted(Arena::kSand.Darker(0.04f)), {0, 0, -0.005f}, kFacingCamera);
  constexpr Vec3 kPrints[] = {{-3.1f, 3.6f, 30}, {-2.4f, 4.1f, 10},   {2.8f, -4.3f, -150}, {3.5f, -3.7f, -170},
                              {3.4f, 2.1f, 80},  {-3.6f, -2.6f, -60}, {0.6f, 4.4f, 20},    {-0.9f, -4.8f, 200}};
  for (const Vec3 print : kPrints) {
    marks.Add(Horseshoe(0.32f, 0.1f, 0.02f).Painted(Arena::kSand.Darker(0.2f)), {print.x, print.y, -0.01f},
              {0, 0, print.z});
  }
  arena.AddChild("Marks", {0, kRingMiddleY, kSandZ - 0.01f}).Add<MeshRenderer>(marks).SetGloss(0);
}

/// White rails on wooden posts all round the ring, and hay bales in its corners.
void BuildFence(GameObject& arena) {
  Mesh fence;
  const Vec2 half = kRingHalfSize;
  for (const float side : {-1.0f, 1.0f}) {
    fence.Add(Mesh::RoundedBox({half.x * 2 + 0.4f, 0.22f, 0.22f}, 0.08f).Painted(kRail), {0, side * half.y, 0});
    fence.Add(Mesh::RoundedBox({0.22f, half.y * 2 + 0.4f, 0.22f}, 0.08f).Painted(kRail), {side * half.x, 0, 0});
  }
  for (float x = -half.x; x <= half.x + 0.01f; x += half.x / 2) {
    for (const float side : {-1.0f, 1.0f}) {
      fence.Add(Mesh::Cylinder(0.2f, 0.5f, 0.04f, 12).Painted(kPost.Darker(0.2f), kPost), {x, side * half.y, -0.1f},
                kFacingCamera);
    }
  }
  for (float y = -half.y + half.y / 2; y < half.y - 0.01f; y += half.y / 2) {
    for (const float side : {-1.0f, 1.0f}) {
      fence.Add(Mesh::Cylinder(0.2f, 0.5f, 0.04f, 12).Painted(kPost.Darker(0.2f), kPost), {side * half.x, y, -0.1f},
                kFacingCamera);
    }
  }
  GameObject& rails = arena.AddChild("Fence", {0, kRingMiddleY, kSandZ - 0.25f});
  rails.Add<MeshRenderer>(fence).SetGloss(0.3f);

  Mesh bale = Mesh::RoundedBox({1.5f, 0.9f, 0.7f}, 0.14f).Painted(kHay.Darker(0.15f), kHay);
  for (const float band : {-0.4f, 0.4f}) {
    bale.Add(Mesh::Box({0.06f, 0.92f, 0.72f}).Painted(Color::Hex(0xB9853A)), {band, 0, 0});
  }
  constexpr Vec3 kBales[] = {{-4.2f, 6.4f, 12}, {4.0f, 6.6f, -8}, {-4.4f, -7.2f, -5}};
  for (const Vec3 at : kBales) {
    GameObject& hay = arena.AddChild("Hay", {at.x, at.y + kRingMiddleY, kSandZ - 0.4f});
    hay.SetLocalEuler({0, 0, at.z});
    hay.Add<MeshRenderer>(bale).SetGloss(0.1f);
    hay.Add<DropShadow>().OnWall(kSandZ).SetReach(0.9f);
  }
}

/// A round leather badge with white stitching, a red face and a gold horseshoe: the thing the finger rides.
Mesh BadgeMesh() {
  const float r = Arena::kCircleRadius;
  Mesh badge = Mesh::Cylinder(r, 0.3f, 0.1f, 48).Painted(kLeatherDark, kLeather);
  badge.Add(Mesh::Torus(r * 0.84f, 0.035f, 48).Painted(kStitch), {0, 0.16f, 0});
  badge.Add(Mesh::Cylinder(r * 0.72f, 0.06f, 0.02f, 48).Painted(kRed.Darker(0.1f), kRed), {0, 0.17f, 0});
  return badge;
}

GameObject& BuildCircle(GameObject& arena) {
  GameObject& circle = arena.AddChild("Circle", {0, kStartY, kCircleZ});
  GameObject& grip = circle.AddChild("Grip");
  grip.Add<Collider2D>(ColliderShape::Circle(Arena::kCircleRadius));
  GameObject& look = grip.AddChild("Look");
  look.SetLocalEuler(kFacingCamera);
  look.Add<MeshRenderer>(BadgeMesh()).SetGloss(0.45f);
  GameObject& charm = grip.AddChild("Charm", {0, 0.05f, -0.22f});
  charm.Add<MeshRenderer>(Horseshoe(0.42f, 0.13f, 0.08f, 0.025f).Painted(kGold)).SetGloss(0.9f);
  GameObject& halo = grip.AddChild("Halo", {0, 0, -0.05f});
  halo.SetLocalEuler(kFacingCamera);
  halo.Add<MeshRenderer>(Mesh::Torus(Arena::kCircleRadius + 0.1f, 0.07f, 48).Painted(kGold)).SetGloss(0.8f);
  halo.SetActive(false);
  circle.Add<DropShadow>().OnWall(kSandZ).SetReach(Arena::kCircleRadius * 1.4f);
  return circle;
}

/// "HOLD THE CIRCLE" with a hand pointing down at it, above where the circle waits.
GameObject& BuildPrompt(GameStage& stage, const GameObject& circle) {
  const Vec3 above = stage.camera.WorldToScreen(circle.Position() + Vec3(0, Arena::kCircleRadius + 1.2f, 0));
  GameObject& prompt = ui::Node(stage.canvas, "HoldPrompt", Place::BottomLeft({above.x, above.y}, {0, 0}));
  GameObject& words = ui::Node(prompt, "Words", Place::Center({0, 90}, {0, 0}));
  kit::Breathe(*kit::Pill(words, "Pill", Place::Center({0, 116}), "HOLD THE CIRCLE").Object().Parent());
  GameObject& hand = kit::Picture(prompt, "Hand", Place::Center({50, -40}, Vec2(140)), "ui/hand").Object();
  Tween::MoveLocalY(hand, hand.LocalPosition().y - 36, 0.5f).SetEase(Ease::InOutSine).PingPong();
  return prompt;
}

}  // namespace

FingerRodeo_GameplayManager& Arena::AddTo(GameStage& stage) {
  // Late-afternoon sun from the upper left, so that everything casts its shadow down and to the right.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.35f, -0.5f, 1}, Color::Hex(0xFFF0DC));
  GameObject& arena = stage.world.AddChild("Arena");
  BuildSand(arena);
  BuildFence(arena);
  GameObject& circleObject = BuildCircle(arena);

  auto& circle = circleObject.Add<FingerRodeo_Circle>(stage.camera, kSettings);
  auto& ui = stage.content.Add<FingerRodeo_UiManager>(BuildPrompt(stage, circleObject));
  auto& clock = arena.Add<kit::LiveSeconds>(stage.game);
  GameObject& grip = *circleObject.Find("Grip");
  auto& rules = arena.Add<FingerRodeo_GameplayManager>(FingerRodeo_GameplayManager::Parts{circle, ui, clock, grip});

  // The gold halo says that the finger has it, for as long as it does.
  GameObject& halo = *grip.Find("Halo");
  circle.Started.Add(&arena, [&arena, &circleObject, &halo] {
    halo.SetActive(true);
    kit::PopIn(halo);
    kit::Ripple(arena, circleObject.LocalPosition(), kGold, Arena::kCircleRadius * 1.8f);
  });
  GameObject& eye = stage.camera.Object();
  circle.Failed.Add(&arena, [&arena, &circleObject, &eye, &halo] {
    halo.SetActive(false);
    kit::Burst(arena, circleObject.LocalPosition(), kDust, Arena::kCircleRadius * 2.2f, 18);
    kit::Shake(eye, 0.25f);
  });
  return rules;
}

}  // namespace zv::finger_rodeo
