#include "game/minigames/rocket_twist/Shaft.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/minigames/rocket_twist/RocketTwist_Obstacle.h"

namespace zv::rocket_twist {
namespace {

constexpr float kBackZ = Shaft::kPlayZ + 2.2f;
constexpr float kBraceZ = kBackZ - 0.4f;
constexpr float kWallWidth = 0.9f;
/// Of the walls' colliders, which reach well past the view, where a dash may take the rocket before the camera.
constexpr float kRigHeight = 60;
/// Each gate's bar reaches under the walls, so that no seam shows and nothing slips past its end.
constexpr float kBarReach = Shaft::kHalfWidth + kWallWidth / 2;
constexpr float kSlideTravel = 1.2f;
constexpr float kSlideTime = 2.2f;
/// Of the gaps to one side.
constexpr float kSideGapX = 1.7f;
constexpr float kPadTop = -1.4f;

constexpr Color kBar = kCoral;
constexpr Color kBarStripe = Color::Hex(0xFFD7A8);
constexpr Color kSlider = kAmber;
constexpr Color kSteel = Color::Hex(0x46508A);
constexpr Color kBrace = Color::Hex(0x262E5E);
constexpr Color kShadow{0.02f, 0.02f, 0.1f, 0.45f};

enum Order { kSkyOrder = -20, kStarOrder };

/// A bar of the shaft from `left` to `right`, striped like a warning sign, with its collider.
GameObject& AddBar(GameObject& parent, float left, float right, Color color) {
  const float length = right - left;
  GameObject& bar = parent.AddChild("Bar", {(left + right) / 2, 0, 0});
  Mesh look = Mesh::RoundedBox({length, Shaft::kBarThickness, 0.9f}, 0.14f).Painted(color.Darker(0.22f), color);
  for (float x = -length / 2 + 0.5f; x < length / 2 - 0.3f; x += 0.9f) {
    look.Add(Mesh::Box({0.28f, Shaft::kBarThickness * 0.72f, 0.04f}).Painted(kBarStripe), {x, 0, -0.46f}, {0, 0, -30});
  }
  bar.Add<MeshRenderer>(std::move(look)).SetGloss(0.45f);
  bar.Add<DropShadow>().OnWall(kBackZ).SetColor(kShadow);
  bar.Add<Collider3D>(ColliderShape::Box({length, Shaft::kBarThickness, 1})).SetTrigger();
  return bar;
}

/// A cross of girders on the back wall behind each obstacle, which shows the climb as it slides by.
void AddBrace(GameObject& obstacle) {
  GameObject& brace = obstacle.AddChild("Brace", {0, 0, kBraceZ - Shaft::kPlayZ});
  Mesh look;
  for (const float turn : {34.0f, -34.0f}) {
    look.Add(Mesh::Box({2 * Shaft::kHalfWidth / std::cos(glm::radians(turn)), 0.22f, 0.2f}).Painted(kBrace), {},
             {0, 0, turn});
  }
  look.Add(Mesh::Box({2 * Shaft::kHalfWidth, 0.24f, 0.2f}).Painted(kBrace.Lighter(0.06f)), {0, 2, 0});
  brace.Add<MeshRenderer>(std::move(look)).SetGloss(0.1f);
}

/// The obstacle's own look shakes and flushes when the rocket hits it.
GameObject& NewObstacle(GameObject& parent, std::string name, GameObject*& look) {
  GameObject& obstacle = parent.AddChild(std::move(name), {0, 0, Shaft::kPlayZ});
  AddBrace(obstacle);
  look = &obstacle.AddChild("Look");
  auto& animator = obstacle.Add<Animator>();
  animator.AddClip("Fail", 0.45f)
      .On("Fail")
      .Scale(*look, {{0, 1}, {0.08f, 1.06f}, {0.45f, 1}})
      .LocalX(*look, {{0, 0}, {0.08f, 0.12f}, {0.16f, -0.1f}, {0.24f, 0.06f}, {0.32f, 0}});
  obstacle.Add<RocketTwist_Obstacle>(&animator);
  return obstacle;
}

GameObject& Gate(GameObject& parent, float gapX) {
  GameObject* look = nullptr;
  GameObject& gate = NewObstacle(parent, "Gate", look);
  AddBar(*look, -kBarReach, gapX - Shaft::kGapWidth / 2, kBar);
  AddBar(*look, gapX + Shaft::kGapWidth / 2, kBarReach, kBar);
  return gate;
}

GameObject& MiddleGate(GameObject& parent) { return Gate(parent, 0); }
GameObject& LeftGate(GameObject& parent) { return Gate(parent, -kSideGapX); }
GameObject& RightGate(GameObject& parent) { return Gate(parent, kSideGapX); }

/// The gap swings from side to side: its bars are long enough to stay under the walls at either end.
GameObject& SlidingGate(GameObject& parent) {
  GameObject* look = nullptr;
  GameObject& gate = NewObstacle(parent, "SlidingGate", look);
  GameObject& slider = look->AddChild("Slider", {-kSlideTravel, 0, 0});
  const float reach = kBarReach + kSlideTravel;
  AddBar(slider, -reach, -Shaft::kGapWidth / 2, kSlider);
  AddBar(slider, Shaft::kGapWidth / 2, reach, kSlider);
  Tween::MoveLocalX(slider, kSlideTravel, kSlideTime).SetEase(Ease::InOutSine).PingPong();
  return gate;
}

}  // namespace

void Shaft::AddPad(GameObject& controller) {
  GameObject& pad = controller.AddChild("Pad", {0, kPadTop - 0.3f, kPlayZ});
  Mesh look = Mesh::RoundedBox({3.2f, 0.6f, 1.4f}, 0.15f).Painted(kSteel.Darker(0.2f), kSteel.Lighter(0.15f));
  look.Add(Mesh::Box({3.3f, 0.12f, 1.5f}).Painted(kAmber), {0, 0.28f, 0});
  for (const float side : {-1.0f, 1.0f}) {
    look.Add(Mesh::Cylinder(0.12f, 2.6f, 0, 12).Painted(kSteel), {side * 1.45f, -1.6f, 0});
  }
  pad.Add<MeshRenderer>(std::move(look)).SetGloss(0.3f);
  pad.Add<DropShadow>().OnWall(kBackZ).SetColor(kShadow);
  pad.Add<Collider3D>(ColliderShape::Box({3.2f, 0.6f, 1})).SetTrigger();
  pad.Add<RocketTwist_Obstacle>();
}

void Shaft::AddToRig(GameObject& rig, float viewHalfHeight, float cameraLead) {
  GameObject& sky = rig.AddChild("BackWall", {0, cameraLead, kBackZ});
  sky.Add<ShapeRenderer>(Shape::Rectangle({2 * kHalfWidth + 2, 2 * viewHalfHeight + 2}), kWhite)
      .SetGradient(Color::Hex(0x232C63), kNight)
      .SetOrder(kSkyOrder);
  const ParticleSettings stars{.burst = 30,
                               .rate = 8,
                               .loops = true,
                               .playsOnEnable = true,
                               .area = {2 * kHalfWidth, 2 * viewHalfHeight, 0},
                               .spread = 180,
                               .lifetime = {2, 4},
                               .speed = {0.02f, 0.08f},
                               .size = {0.04f, 0.11f},
                               .colors = {kChalk, kSky.Lighter(0.3f), kAmber.Lighter(0.4f)},
                               .look = ParticleLook::Glow,
                               .fadeOut = 0.5f};
  sky.AddChild("Stars", {0, 0, -0.05f}).Add<ParticleSystem>(stars).SetOrder(kStarOrder);

  for (const float side : {-1.0f, 1.0f}) {
    GameObject& wall =
        rig.AddChild(side < 0 ? "LeftWall" : "RightWall", {side * (kHalfWidth + kWallWidth / 2), cameraLead, kPlayZ});
    // Only as tall as the view: what a mesh has beyond it still costs its drawing.
    const float height = 2 * viewHalfHeight + 1;
    Mesh look = Mesh::Box({kWallWidth, height, 1.6f}).Painted(kSteel);
    look.Add(Mesh::Box({0.12f, height, 0.1f}).Painted(kSky.Darker(0.25f)), {-side * 0.3f, 0, -0.8f});
    wall.Add<MeshRenderer>(std::move(look)).SetGloss(0.35f);
    wall.Add<Collider3D>(ColliderShape::Box({kWallWidth, kRigHeight, 1})).SetTrigger();
    wall.Add<RocketTwist_Obstacle>();
  }
  // Below the view: a rocket that falls out of sight is lost.
  GameObject& edge = rig.AddChild("LowerEdge", {0, cameraLead - viewHalfHeight - 1, kPlayZ});
  edge.Add<Collider3D>(ColliderShape::Box({4 * kHalfWidth, 1, 1})).SetTrigger();
  edge.Add<RocketTwist_Obstacle>();
}

std::vector<ObstacleTemplate> Shaft::Obstacles() { return {&MiddleGate, &SlidingGate, &LeftGate, &RightGate}; }

}  // namespace zv::rocket_twist
