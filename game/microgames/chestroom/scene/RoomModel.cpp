/*
 * Builds the vault from simple meshes under one "Room" object. AddRoom lays the floor, raises the
 * back wall and hangs a torch on either side, then adds the sun and returns it, so that the caller
 * can still adjust the light. The planks are gathered into one mesh and the wall's stones into
 * another, with the colors painted into the mesh, so that floor and wall need one renderer each.
 */
#include "game/microgames/chestroom/scene/RoomModel.h"

#include "engine/render/Lighting.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "game/kit/Motion.h"
#include "game/kit/WorldView.h"

namespace zv::chestroom {
namespace {

constexpr Color kPlank = Color::Hex(0x8A5A3B);
constexpr Color kPlankDark = Color::Hex(0x6E4530);
constexpr Color kStone = Color::Hex(0x2C3563);
constexpr Color kMortar = Color::Hex(0x1C2240);
constexpr Color kRug = Color::Hex(0xB33A4A);
constexpr Color kFlame = Color::Hex(0xFFC145);
constexpr int kPlanks = 9;
constexpr float kFloorWidth = 16;
constexpr float kFloorDepth = 14;
constexpr float kWallHeight = 12;

void AddFloor(GameObject& room) {
  GameObject& floor = room.AddChild("Floor");
  Mesh planks;
  const float width = kFloorWidth / kPlanks;
  for (int i = 0; i < kPlanks; ++i) {
    // Centers plank i on its share of the width, 16 / 9 = 1.78: plank 0 lies at x = -7.11, plank 4
    // at 0 and plank 8 at 7.11. The y of -0.2 puts the top of the 0.4 thick planks at height 0.
    const float x = (static_cast<float>(i) + 0.5f) * width - kFloorWidth / 2;
    const Color color = i % 2 ? kPlank : kPlankDark;
    planks.Add(Mesh::RoundedBox({width - 0.06f, 0.4f, kFloorDepth}, 0.04f).Painted(color), {x, -0.2f, 0});
  }
  floor.Add<MeshRenderer>(planks, kWhite).SetGloss(0.1f);
  floor.AddChild("Rug", {0, 0.02f, 0.3f})
      .Add<MeshRenderer>(Mesh::RoundedBox({9.4f, 0.04f, 8.6f}, 0.02f).Painted(kRug), kWhite)
      .SetGloss(0.05f);
  // The border's top is at 0.025 and the rug's at 0.04, so the rug covers its middle and a rim of
  // 0.25 shows all round.
  floor.AddChild("RugBorder", {0, 0.01f, 0.3f})
      .Add<MeshRenderer>(Mesh::RoundedBox({9.9f, 0.03f, 9.1f}, 0.02f).Painted(kFlame.Darker(0.2f)), kWhite);
}

void AddWall(GameObject& room) {
  GameObject& wall = room.AddChild("Wall", {0, kWallHeight / 2, kBackWallZ + 0.3f});
  Mesh stones = Mesh::Box({kFloorWidth, kWallHeight, 0.4f}).Painted(kMortar);
  constexpr float kStoneWidth = 1.9f;
  constexpr float kStoneHeight = 0.95f;
  for (int row = 0; row * kStoneHeight < kWallHeight; ++row) {
    const float offset = row % 2 ? kStoneWidth / 2 : 0;
    // x is a stone's left edge. Odd rows start half a stone further out, at -8.95 instead of -8,
    // so that the joints are staggered and the row still covers the wall's left end.
    for (float x = -kFloorWidth / 2 - offset; x < kFloorWidth / 2; x += kStoneWidth) {
      const Vec3 at{x + kStoneWidth / 2, (static_cast<float>(row) + 0.5f) * kStoneHeight - kWallHeight / 2, -0.25f};
      const Color shade = kStone.Lighter(0.04f * static_cast<float>((row * 7 + static_cast<int>(x * 3)) % 3));
      // The stones stand 0.15 in front of the mortar slab, which shows in the 0.1 gaps between
      // them.
      stones.Add(Mesh::RoundedBox({kStoneWidth - 0.1f, kStoneHeight - 0.1f, 0.2f}, 0.06f).Painted(shade), at);
    }
  }
  wall.Add<MeshRenderer>(stones, kWhite).SetGloss(0.05f);
}

void AddTorch(GameObject& room, float x) {
  GameObject& torch = room.AddChild("Torch", {x, 4.6f, kBackWallZ - 0.1f});
  torch.Add<MeshRenderer>(Mesh::Cylinder(0.12f, 1, 0.04f, 12).Painted(kPlankDark), kWhite);
  torch.AddChild("Cup", {0, 0.5f, 0})
      .Add<MeshRenderer>(Mesh::Cylinder(0.26f, 0.28f, 0.05f, 16).Painted(kStone.Lighter(0.3f)), kWhite);
  GameObject& flame = torch.AddChild("Flame", {0, 0.85f, 0});
  flame.Add<MeshRenderer>(Mesh::Sphere(0.26f, 14).Placed(Vec3(0), Vec3(0), {1, 1.6f, 1}).Painted(kFlame), kWhite)
      .SetGloss(1);
  kit::Breathe(flame, 1.12f).Unscaled();
}

}  // namespace

Light& AddRoom(GameObject& parent) {
  GameObject& room = parent.AddChild("Room");
  AddFloor(room);
  AddWall(room);
  for (const float x : {-5.0f, 5.0f}) AddTorch(room, x);
  return kit::AddSun(room, {0.35f, -1, 0.55f}, Color::Hex(0xFFF1D8));
}

}  // namespace zv::chestroom
