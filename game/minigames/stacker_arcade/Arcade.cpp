#include "game/minigames/stacker_arcade/Arcade.h"

#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/WorldView.h"

namespace zv::stacker_arcade {
namespace {

/// The bottom row sits low in the play area, so that the seventh, from which the stack scrolls, is near the middle.
constexpr float kBottomRowY = -4.1f;
/// The board's face, just behind the cubes, which their shadows fall on.
constexpr float kBoardFace = 0.9f;
constexpr float kCellsZ = kBoardFace - 0.02f;
constexpr float kGlowZ = kBoardFace - 0.035f;
constexpr float kShadowZ = kBoardFace - 0.05f;
constexpr float kCameraPitch = 9;
constexpr Color kCells = Color::Hex(0x221C4D);
constexpr Color kBoardColor = Color::Hex(0x1B1640);
constexpr Color kShadow{0.02f, 0.01f, 0.08f, 0.45f};
constexpr Color kTrim = Color::Hex(0x3A2F7A);
/// A new colour for each row, from the collection's own.
constexpr Color kRowColors[] = {kCoral, kAmber, kMint, kSky, kLilac};

float ColumnX(float column) { return (column - (Arcade::kColumns - 1) / 2.0f) * Arcade::kPitch; }

/// Looks a little down at the board, so that the cubes' tops catch the light.
void AimCamera(Camera& camera) {
  GameObject& eye = camera.Object();
  constexpr float kDistance = 12;
  eye.SetLocalPosition({0, kDistance * std::tan(glm::radians(kCameraPitch)), -kDistance});
  eye.SetLocalEuler({kCameraPitch, 0, 0});
}

/// A flat rounded rectangle facing the camera.
Mesh Plate(Vec2 size, float radius) {
  constexpr int kCornerSteps = 6;
  const Vec2 inner = size / 2.0f - radius;
  std::vector<Vec2> outline;
  const Vec2 corners[] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = glm::radians(90.0f * (corner + step / static_cast<float>(kCornerSteps)));
      outline.push_back(corners[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return Mesh::Extrusion(std::move(outline), 0.01f);
}

/// A dim cell wherever a cube could rest: one plate in the cells' colour, crossed by grooves in the board's between
/// the cells, which is a few quads in place of a box for each cell.
Mesh Cells(int columns, int rows) {
  constexpr float kGap = Arcade::kPitch - Arcade::kCubeSize;
  // In front of the plate, and both behind the swing band.
  constexpr float kPlateDepth = 0.012f;
  constexpr float kGrooveZ = -0.002f;
  const Vec2 size = Vec2(columns, rows) * Arcade::kPitch - kGap;
  Mesh cells = Mesh::Box({size, kPlateDepth}).Painted(kCells);
  const Mesh across = Mesh::Box({size.x, kGap, kPlateDepth}).Painted(kBoardColor);
  const Mesh upright = Mesh::Box({kGap, size.y, kPlateDepth}).Painted(kBoardColor);
  for (int column = 1; column < columns; ++column) {
    cells.Add(upright, {column * Arcade::kPitch - kGap / 2 - size.x / 2, 0, kGrooveZ});
  }
  for (int row = 1; row < rows; ++row) cells.Add(across, {0, row * Arcade::kPitch - kGap / 2 - size.y / 2, kGrooveZ});
  return cells;
}

/// The cabinet's screen: a framed board with its cells, and a lit band along the swing.
void BuildBoard(GameObject& world) {
  constexpr int kGridColumns = Arcade::kColumns + 2;
  constexpr float kWidth = kGridColumns * Arcade::kPitch + 0.3f;
  constexpr float kHeight = 22;
  GameObject& board = world.AddChild("Board", {0, 0, kBoardFace + 0.25f});
  board.Add<MeshRenderer>(Mesh::Box({kWidth, kHeight, 0.5f}).Painted(kBoardColor)).SetGloss(0);
  for (const float side : {-1.0f, 1.0f}) {
    board.AddChild("Trim", {side * (kWidth / 2 + 0.1f), 0, -0.2f})
        .Add<MeshRenderer>(Mesh::RoundedBox({0.22f, kHeight, 0.5f}, 0.08f).Painted(kTrim.Darker(0.2f), kTrim))
        .SetGloss(0.5f);
  }
  const float bottom = kBottomRowY - 3 * Arcade::kPitch;
  constexpr int kGridRows = Arcade::kRows + 7;
  const float middleY = bottom + (kGridRows - 1) * Arcade::kPitch / 2;
  board.AddChild("Cells", {0, middleY, kCellsZ - board.LocalPosition().z})
      .Add<MeshRenderer>(Cells(kGridColumns, kGridRows))
      .SetGloss(0);
  const float swingY = kBottomRowY + (Arcade::kRows - 1) * Arcade::kPitch;
  board.AddChild("SwingBand", {0, swingY, kCellsZ - 0.005f - board.LocalPosition().z})
      .Add<MeshRenderer>(Mesh::Box({kWidth, Arcade::kPitch, 0.01f}), kChalk.WithAlpha(0.06f))
      .SetLit(false);
}

/// The stand that the first row lands on; it scrolls away with the stack.
void BuildPlinth(GameObject& stack) {
  constexpr float kWidth = (Arcade::kColumns + 2) * Arcade::kPitch;
  GameObject& plinth = stack.AddChild("Plinth", {0, kBottomRowY - Arcade::kPitch / 2 - 0.35f, 0});
  plinth.Add<MeshRenderer>(Mesh::RoundedBox({kWidth, 0.7f, 1.1f}, 0.12f).Painted(kRaised.Darker(0.2f), kRaised))
      .SetGloss(0.4f);
  plinth.AddChild("Lip", {0, 0.37f, 0})
      .Add<MeshRenderer>(Mesh::RoundedBox({kWidth + 0.1f, 0.08f, 1.15f}, 0.04f).Painted(kAmber))
      .SetGloss(0.6f);
  plinth.Add<DropShadow>().OnWall(kShadowZ).SetColor(kShadow);
}

Mesh CubeMesh(Color color) {
  return Mesh::RoundedBox(Vec3(Arcade::kCubeSize), 0.13f).Painted(color.Darker(0.25f), color.Lighter(0.1f));
}

/// Cubes of the next row's colour with a glow on the board behind them, which fades once they have landed.
StackerArcade_StackBehaviour::GroupTemplate GroupTemplate() {
  return [rowIndex = 0](GameObject& parent, int cubeAmount) mutable -> StackerArcade_CubeGroup& {
    const Color color = kRowColors[rowIndex++ % std::size(kRowColors)];
    GameObject& group = parent.AddChild("CubeGroup");
    // Groups of three and four begin a column further left than their swing column.
    const float first = cubeAmount >= 3 ? -1.0f : 0.0f;
    // The glow is no part of the shadow, which follows the cubes alone.
    GameObject& row = group.AddChild("Cubes");
    row.Add<DropShadow>().OnWall(kShadowZ).SetColor(kShadow);
    std::vector<Body3D*> cubes;
    for (int cube = 0; cube < cubeAmount; ++cube) {
      GameObject& body = row.AddChild("Cube", {(first + cube) * Arcade::kPitch, 0, 0});
      body.Add<MeshRenderer>(CubeMesh(color)).SetGloss(0.7f);
      body.Add<Collider3D>(ColliderShape::Box(Vec3(Arcade::kCubeSize)));
      cubes.push_back(&body.Add<Body3D>(BodySettings{.kinematic = true}));
    }
    const float middle = (first + (cubeAmount - 1) / 2.0f) * Arcade::kPitch;
    GameObject& glow = group.AddChild("Glow", {middle, 0, kGlowZ});
    glow.Add<MeshRenderer>(Plate({cubeAmount * Arcade::kPitch + 0.3f, Arcade::kPitch + 0.3f}, 0.3f),
                           color.WithAlpha(0.4f))
        .SetLit(false);
    auto& animator = group.Add<Animator>();
    animator.AddClip(StackerArcade_CubeGroup::kFade, 0.3f)
        .On(StackerArcade_CubeGroup::kFade)
        .Opacity(glow, {{0, 1}, {0.3f, 0, Ease::OutQuad}})
        .Scale(group, {{0, 1}, {0.08f, 1.08f, Ease::OutQuad}, {0.3f, 1, Ease::InOutSine}});
    return group.Add<StackerArcade_CubeGroup>(cubeAmount, std::move(cubes), animator);
  };
}

StackerArcade_StackBehaviour::Layout StackLayout() {
  StackerArcade_StackBehaviour::Layout layout{.distance = Arcade::kPitch};
  for (int column = 0; column < Arcade::kColumns; ++column) layout.xPositions.push_back(ColumnX(column));
  for (int row = 0; row < Arcade::kRows; ++row) layout.yPositions.push_back(kBottomRowY + row * Arcade::kPitch);
  layout.spawnY = layout.yPositions.back();
  return layout;
}

}  // namespace

StackerArcade_StackBehaviour& Arcade::AddTo(GameStage& stage) {
  AimCamera(stage.camera);
  // From high on the left in front, so that each cube's shadow falls down and to the right on the board.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.28f, -0.42f, 1}, Color::Hex(0xFFF6EC));
  BuildBoard(stage.world);
  GameObject& play = stage.world.AddChild("Play");
  GameObject& stack = play.AddChild("Stack");
  BuildPlinth(stack);
  auto& swing = stack.Add<Animator>();
  auto& rules = stack.Add<StackerArcade_StackBehaviour>(StackLayout(), GroupTemplate(), swing);
  swing.AddClip("Swing", kStepSeconds).CallAt(kStepSeconds / 2, [&rules] { rules.Move(); }).SpeedFrom("Speed").Loop();
  swing.SetDefaultClip("Swing");
  return rules;
}

}  // namespace zv::stacker_arcade
