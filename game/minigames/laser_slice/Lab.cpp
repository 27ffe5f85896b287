#include "game/minigames/laser_slice/Lab.h"

#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/WorldView.h"

namespace zv::laser_slice {
namespace {

/// The camera shows the bench close up: a bar of full width fills about a third of the screen.
constexpr float kViewHalfWidth = 2.2f;
constexpr float kCameraPitch = 6;
constexpr float kWallZ = 0.9f;
constexpr float kShadowZ = kWallZ - 0.02f;
constexpr Vec3 kBarSize{1, 0.3f, 0.45f};
constexpr float kPostWidth = 0.16f;
constexpr Color kGold = Color::Hex(0xFFC145);
constexpr Color kTile = Color::Hex(0x1B2246);
constexpr Color kSteel = Color::Hex(0x8B93B8);
constexpr Color kShadow{0.01f, 0.01f, 0.06f, 0.5f};

void AimCamera(Camera& camera) {
  GameObject& eye = camera.Object();
  constexpr float kDistance = 10;
  eye.SetLocalPosition({0, kDistance * std::tan(glm::radians(kCameraPitch)), -kDistance});
  eye.SetLocalEuler({kCameraPitch, 0, 0});
  camera.SetOrthographic(kViewHalfWidth * 16 / 9).SetFitsWidth(true);
}

/// Tiles on the wall behind the bench, which the shadows fall on.
void BuildWall(GameObject& world) {
  GameObject& wall = world.AddChild("Wall", {0, 0, kWallZ + 0.1f});
  wall.Add<MeshRenderer>(Mesh::Box({12, 16, 0.2f}).Painted(Lab::kWall)).SetGloss(0);
  Mesh tiles;
  constexpr float kTileSize = 0.42f;
  for (float y = -5; y < 5; y += kTileSize) {
    for (float x = -3; x < 3; x += kTileSize) {
      tiles.Add(Mesh::Box({kTileSize - 0.04f, kTileSize - 0.04f, 0.02f}).Painted(kTile), {x + kTileSize / 2, y, 0});
    }
  }
  wall.AddChild("Tiles", {0, 0, -0.11f}).Add<MeshRenderer>(tiles).SetGloss(0.1f);
}

/// The post that holds the bar at its middle, down past the bottom of the screen.
void BuildPost(GameObject& world) {
  constexpr float kLength = 6;
  GameObject& post = world.AddChild("Post", {0, Lab::kBarY - kBarSize.y / 2 - kLength / 2, 0});
  post.Add<MeshRenderer>(Mesh::Box({kPostWidth, kLength, kPostWidth}).Painted(kSteel.Darker(0.5f), kSteel))
      .SetGloss(0.6f);
  post.AddChild("Cap", {0, kLength / 2 - 0.03f, 0})
      .Add<MeshRenderer>(Mesh::Cylinder(0.2f, 0.06f).Painted(kSteel))
      .SetGloss(0.7f);
  post.Add<DropShadow>().OnWall(kShadowZ).SetColor(kShadow);
}

/// The rail across the top, and the laser that rides it: a body with a red lens, a faint sight line always, and the
/// beam while it fires.
LaserSlice_Slicer& BuildLaser(GameObject& bench, GameObject& world) {
  bench.AddChild("Rail", {0, Lab::kRailY + 0.2f, 0.1f})
      .Add<MeshRenderer>(Mesh::Cylinder(0.05f, 8).Painted(kSteel), kWhite)
      .SetGloss(0.7f)
      .Object()
      .SetLocalEuler({0, 0, 90});
  GameObject& laser = bench.AddChild("Laser", {0, Lab::kRailY, 0});
  Mesh head = Mesh::RoundedBox({0.42f, 0.36f, 0.36f}, 0.08f).Painted(kRaised.Darker(0.2f), kRaised.Lighter(0.2f));
  head.Add(Mesh::Cone(0.11f, 0.16f).Painted(kSteel), {0, -0.24f, 0}, {180, 0, 0});
  head.Add(Mesh::Sphere(0.05f).Painted(kCoral), {0, -0.32f, 0});
  head.Add(Mesh::Box({0.3f, 0.05f, 0.37f}).Painted(kCoral), {0, 0.06f, 0});
  laser.Add<MeshRenderer>(head).SetGloss(0.5f);
  laser.Add<DropShadow>().OnWall(kShadowZ).SetColor(kShadow);

  const float reach = Lab::kRailY - Lab::kBarY + 0.2f;
  const float middle = -0.32f - reach / 2;
  // Just behind the bar, which hides it where the cut would fall.
  laser.AddChild("Sight", {0, middle, kBarSize.z / 2 + 0.02f})
      .Add<MeshRenderer>(Mesh::Cylinder(0.008f, reach, 0, 8), kCoral.WithAlpha(0.45f))
      .SetLit(false);
  GameObject& beam = laser.AddChild("Beam", {0, middle, 0});
  beam.Add<MeshRenderer>(Mesh::Cylinder(0.035f, reach, 0, 12), kChalk).SetLit(false);
  beam.AddChild("Glow").Add<MeshRenderer>(Mesh::Cylinder(0.09f, reach, 0, 12), kCoral.WithAlpha(0.5f)).SetLit(false);
  GameObject& sparksAt = laser.AddChild("SparksAt", {0, Lab::kBarY + kBarSize.y / 2 - Lab::kRailY, -0.1f});
  return laser.Add<LaserSlice_Slicer>(Lab::kLaser, beam, sparksAt, world);
}

/// A gold bar, bevelled, on a kinematic body; its shadow falls on the wall.
Body3D& BuildBar(GameObject& parent) {
  GameObject& bar = parent.AddChild("Bar", {0, Lab::kBarY, 0});
  bar.SetLocalScale({Lab::kStartWidth, 1, 1});
  bar.Add<MeshRenderer>(Mesh::RoundedBox(kBarSize, 0.04f).Painted(kGold.Darker(0.3f), kGold.Lighter(0.15f)))
      .SetGloss(0.85f);
  bar.Add<Collider3D>(ColliderShape::Box(kBarSize));
  bar.Add<DropShadow>().OnWall(kShadowZ).SetColor(kShadow);
  return bar.Add<Body3D>(BodySettings{.kinematic = true});
}

}  // namespace

LaserSlice_Controller& Lab::AddTo(GameStage& stage) {
  AimCamera(stage.camera);
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {-0.3f, -0.5f, 1}, Color::Hex(0xFFF3E6));
  BuildWall(stage.world);
  BuildPost(stage.world);
  GameObject& bench = stage.world.AddChild("Bench");
  LaserSlice_Slicer& laser = BuildLaser(bench, stage.world);
  auto& input = stage.AddTouchArea().Add<LaserSlice_InputHandler>();
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  return bench.Add<LaserSlice_Controller>(LaserSlice_Controller::Parts{laser, input, score, BuildBar});
}

}  // namespace zv::laser_slice
