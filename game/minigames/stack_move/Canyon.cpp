#include "game/minigames/stack_move/Canyon.h"

#include "engine/animation/Tween.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/WorldView.h"

namespace zv::stack_move {
namespace {

/// The camera looks this far ahead of the walker, where the next pillar stands.
constexpr float kCameraLead = 2.6f;
constexpr Vec3 kCameraLooksAt{kCameraLead, 2.4f, 0};
constexpr Vec3 kCameraAt = kCameraLooksAt + Vec3(0, 4.5f, -17);
constexpr float kUnitsAcross = 10.6f;
constexpr float kCubeSide = 0.94f;
constexpr float kPillarDepth = 1.3f;
constexpr float kPillarHeight = 14;
constexpr Color kRock = Color::Hex(0x6B4F7A);
constexpr Color kGrass = kMint;
constexpr Color kWall = Color::Hex(0x2E2A5C);
constexpr Color kShadow{0.03f, 0.02f, 0.1f, 0.42f};
/// A new colour for each cube, from the collection's own.
constexpr Color kCubeColors[] = {kCoral, kAmber, kSky, kLilac, kMint};

/// The canyon's far wall, banded by its strata, and a dark mist that hides where the pillars end.
void BuildBackdrop(GameObject& rig) {
  constexpr float kWidth = 40;
  Mesh wall = Mesh::Box({kWidth, 26, 0.4f}).Painted(kWall.Darker(0.45f), kWall);
  for (int band = 0; band < 6; ++band) {
    const float y = -9.5f + band * 3.4f;
    wall.Add(Mesh::Box({kWidth, 0.5f + 0.15f * (band % 3), 0.02f}).Painted(kWall.Lighter(0.06f + 0.02f * (band % 2))),
             {0, y, -0.21f});
  }
  rig.AddChild("BackWall", {0, -2, Canyon::kBackWallZ + 0.2f}).Add<MeshRenderer>(std::move(wall)).SetGloss(0);
  const Mesh mist = Mesh::Box({kWidth, 5, 0.02f}).Painted(kInk, kInk.WithAlpha(0));
  rig.AddChild("Mist", {0, -7.5f, -1.2f}).Add<MeshRenderer>(mist).SetLit(false);
}

/// Cubes in the next colour each, which pop in as they stack.
GameObject& Cube(GameObject& parent, Color color) {
  GameObject& cube = parent.AddChild("StackCube");
  GameObject& look = cube.AddChild("Look");
  look.Add<MeshRenderer>(Mesh::RoundedBox(Vec3(kCubeSide), 0.14f).Painted(color.Darker(0.25f), color.Lighter(0.1f)))
      .SetGloss(0.6f);
  look.SetLocalScale(0.4f);
  Tween::Scale(look, 1, 0.14f).SetEase(Ease::OutBack);
  cube.Add<DropShadow>().OnWall(Canyon::kBackWallZ).SetColor(kShadow);
  return cube;
}

/// A glowing outline of a cell where a bridge tile belongs, which breathes.
GameObject& HintTile(GameObject& parent) {
  GameObject& tile = parent.AddChild("HintTile", {0, Canyon::kGroundTop - 0.5f, 0});
  Mesh frame;
  constexpr float kBar = 0.1f;
  constexpr float kSpan = kCubeSide;
  for (const float side : {-1.0f, 1.0f}) {
    frame.Add(Mesh::Box({kSpan, kBar, 0.02f}), {0, side * (kSpan - kBar) / 2, 0});
    frame.Add(Mesh::Box({kBar, kSpan, 0.02f}), {side * (kSpan - kBar) / 2, 0, 0});
  }
  frame.Add(Mesh::Box({kSpan, kSpan, 0.01f}).Painted(kLilac.WithAlpha(0.25f)), {0, 0, 0.01f});
  tile.AddChild("Look", {0, 0, -kPillarDepth / 2 - 0.02f}).Add<MeshRenderer>(frame, kLilac).SetLit(false);
  tile.SetLocalScale(0);
  Tween::Scale(tile, 1, 0.25f).SetEase(Ease::OutBack);
  return tile;
}

/// A rock pillar one cell wide, its grassy top at the ground's height, reaching far down into the mist.
GameObject& Pillar(GameObject& parent) {
  GameObject& pillar = parent.AddChild("Ground", {0, Canyon::kGroundTop, 0});
  Mesh rock = Mesh::Box({1, kPillarHeight, kPillarDepth}).Painted(kRock.Darker(0.55f), kRock);
  rock.Add(Mesh::Box({1.02f, 0.32f, kPillarDepth + 0.06f}).Painted(kGrass.Darker(0.15f), kGrass),
           {0, kPillarHeight / 2 - 0.12f, 0});
  pillar.AddChild("Look", {0, -kPillarHeight / 2, 0}).Add<MeshRenderer>(std::move(rock)).SetGloss(0.15f);
  pillar.Add<DropShadow>().OnWall(Canyon::kBackWallZ).SetColor(kShadow);
  return pillar;
}

/// A round little walker in the player's blue, with a pale belly and two eyes that look at the player.
Mesh WalkerMesh() {
  Mesh walker = Mesh::RoundedBox({0.66f, 0.62f, 0.56f}, 0.22f).Painted(kSky.Darker(0.2f), kSky);
  walker.Add(Mesh::Sphere(0.22f, 16).Painted(kChalk), {0, -0.06f, -0.22f}, Vec3(0), {1, 1, 0.4f});
  walker.Add(Mesh::Sphere(0.3f, 20).Painted(kSky.Lighter(0.15f)), {0, 0.42f, 0});
  for (const float side : {-1.0f, 1.0f}) {
    walker.Add(Mesh::Sphere(0.07f, 10).Painted(kInk), {side * 0.11f, 0.46f, -0.26f});
    walker.Add(Mesh::RoundedBox({0.22f, 0.14f, 0.3f}, 0.06f).Painted(kRaised), {side * 0.17f, -0.36f, -0.02f});
  }
  walker.Add(Mesh::Cone(0.05f, 0.2f, 8).Painted(kAmber), {0, 0.76f, 0});
  return walker;
}

}  // namespace

kit::CameraRig& Canyon::AddCamera(GameStage& stage) {
  auto& rig = stage.world.AddChild("CameraParent").Add<kit::CameraRig>();
  stage.camera.Object().SetParent(rig.Object(), false);
  kit::AimPerspective(stage.camera, kCameraAt, kCameraLooksAt, kUnitsAcross, 5, 60);
  // From high on the left in front, so that every shadow falls down and to the right on the back wall.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.32f, -0.4f, 1}, Color::Hex(0xFFEEDD));
  BuildBackdrop(rig.Object());
  return rig;
}

Stack_MoveCharacterController::Templates Canyon::Templates() {
  const auto cube = [count = 0](GameObject& parent) mutable -> GameObject& {
    return Cube(parent, kCubeColors[count++ % std::size(kCubeColors)]);
  };
  return {.stackCube = cube, .hintTile = HintTile, .ground = Pillar};
}

void Canyon::AddFirstGround(GameObject& groundParent, const Stack_MoveCharacterController::Templates& templates) {
  templates.ground(groundParent);
}

GameObject& Canyon::AddWalker(GameObject& play, float restY) {
  GameObject& walker = play.AddChild("Character", {0, restY, 0});
  // The walker's feet are half a cube under its middle, on the cube or the pillar below.
  walker.AddChild("Look", {0, -0.08f, 0}).Add<MeshRenderer>(WalkerMesh()).SetGloss(0.5f);
  walker.Add<DropShadow>().OnWall(kBackWallZ).SetColor(kShadow);
  return walker;
}

}  // namespace zv::stack_move
