#include "game/minigames/balance_it/Playroom.h"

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
#include "game/minigames/balance_it/BalanceIt_GroundSoundPlayer.h"
#include "game/minigames/balance_it/BalanceIt_Markers.h"

namespace zv::balance_it {
namespace {

/// Seen from in front and a little above, with the whole reach of the tray and of the balls across the screen.
constexpr Vec3 kCameraLooksAt{0, 1.6f, 0};
constexpr Vec3 kCameraAt = kCameraLooksAt + Vec3(0, 6, -24);
constexpr float kUnitsAcross = 16;

/// Tuned by playing: wide enough to catch a ball that lands off the middle, short enough that a third one crowds it.
constexpr Vec3 kTraySize{5, 0.26f, 2.4f};
constexpr float kLipHeight = 0.18f;
constexpr float kBallRadius = 0.5f;
constexpr float kBorderHeight = 2.4f;
/// A ball is some 34 pixels across on the phone: finer, it would look no rounder, and each one more on the tray
/// would cost the device as much as a third of the room.
constexpr int kBallSegments = 22;

constexpr Color kFloor = Color::Hex(0xD9A46E);
constexpr Color kRug = Color::Hex(0x7C6BD6);
constexpr Color kRugBand = Color::Hex(0xF6C65B);
constexpr Color kSkirting = Color::Hex(0xF7F2E8);
constexpr Color kWood = Color::Hex(0xC7844A);
constexpr Color kWoodTop = Color::Hex(0xE7AE6B);
constexpr Color kSkyLow = Color::Hex(0xCFF3FF);
constexpr Color kSkyHigh = Color::Hex(0x6EC8F5);
constexpr Color kGlass = Color::Hex(0x9BE7FF);
constexpr Color kStripe = Color::Hex(0xFFDCAA);
constexpr Color kShelf = Color::Hex(0xB8743F);
constexpr Color kBallColors[] = {Color::Hex(0xFF6B6B), Color::Hex(0x4DA3FF), Color::Hex(0xFFC43D),
                                 Color::Hex(0x3DDC97), Color::Hex(0xB07CFF), Color::Hex(0xFF8FC7)};

/// A tall window onto a summer sky, high on the wall behind the balls.
void BuildWindow(GameObject& room) {
  GameObject& window = room.AddChild("Window", {0, 4.8f, 8.75f});
  window.Add<MeshRenderer>(Mesh::RoundedBox({8.4f, 6.6f, 0.2f}, 0.15f), kSkirting).SetGloss(0.3f);
  window.AddChild("Sky", {0, 0, -0.12f}).Add<MeshRenderer>(Mesh::Box({7.6f, 5.8f, 0.05f}).Painted(kSkyLow, kSkyHigh));
  for (const Vec3 puff : {Vec3(-1.6f, 1.2f, 0.9f), Vec3(-0.6f, 1.5f, 1.1f), Vec3(0.5f, 1.2f, 0.8f)}) {
    GameObject& cloud = window.AddChild("Cloud", {puff.x, puff.y, -0.16f});
    cloud.SetLocalEuler({-90, 0, 0});
    cloud.Add<MeshRenderer>(Mesh::Disc(puff.z, 24), kSkirting);
  }
  window.AddChild("Bar", {0, 0, -0.2f}).Add<MeshRenderer>(Mesh::Box({0.25f, 5.8f, 0.12f}), kSkirting);
  window.AddChild("Bar", {0, 0, -0.2f}).Add<MeshRenderer>(Mesh::Box({7.6f, 0.25f, 0.12f}), kSkirting);
  window.AddChild("Sill", {0, -3.4f, -0.35f}).Add<MeshRenderer>(Mesh::RoundedBox({9.2f, 0.35f, 0.8f}, 0.1f), kSkirting);
}

/// Wide soft stripes of wallpaper, so that the wall reads as a room and not as a backdrop.
void BuildWallpaper(GameObject& wall) {
  constexpr float kPitch = 2.4f;
  for (int i = -12; i <= 12; ++i) {
    wall.AddChild("Stripe", {i * kPitch, 0, -0.22f}).Add<MeshRenderer>(Mesh::Box({0.9f, 30, 0.02f}), kStripe);
  }
}

/// A low shelf on each side with toy blocks, clear of where the balls fall.
void BuildShelves(GameObject& room) {
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& shelf = room.AddChild("Shelf", {side * 8.6f, 2.4f, 8.4f});
    shelf.Add<MeshRenderer>(Mesh::RoundedBox({4.2f, 0.25f, 1}, 0.06f), kShelf).SetGloss(0.3f);
    for (int i = 0; i < 4; ++i) {
      const Color color = kBallColors[(i + (side > 0 ? 3 : 0)) % std::size(kBallColors)];
      GameObject& block = shelf.AddChild("Block", {-1.3f + i * 0.95f, 0.5f, 0});
      block.SetLocalEuler({0, 0, i == 1 ? 8.0f : 0.0f});
      block.Add<MeshRenderer>(Mesh::RoundedBox(Vec3(0.75f), 0.1f), color).SetGloss(0.4f);
    }
  }
}

/// The wall with its skirting, the wooden floor and a round rug; the floor ends the run.
BalanceIt_Trigger& BuildRoom(GameObject& room) {
  GameObject& wall = room.AddChild("Wall", {0, 6, 9});
  wall.Add<MeshRenderer>(Mesh::Box({60, 30, 0.4f}).Painted(Playroom::kWall, Playroom::kWall.Lighter(0.5f)));
  BuildWallpaper(wall);
  BuildShelves(room);
  room.AddChild("Skirting", {0, Playroom::kFloorY + 0.35f, 8.7f})
      .Add<MeshRenderer>(Mesh::RoundedBox({60, 0.7f, 0.3f}, 0.1f), kSkirting)
      .SetGloss(0.3f);
  BuildWindow(room);
  GameObject& floor = room.AddChild("Floor", {0, Playroom::kFloorY - 0.5f, 0});
  floor.Add<MeshRenderer>(Mesh::Box({60, 1, 30}).Painted(kFloor.Darker(0.15f), kFloor)).SetGloss(0.15f);
  Collider& solid = floor.Add<Collider3D>(ColliderShape::Box({60, 1, 30})).SetFriction(0.6f).SetBounce(0.3f);
  // Floorboards running away from the eye.
  for (int i = -16; i <= 16; ++i) {
    floor.AddChild("Seam", {i * 1.5f, 0.505f, 0})
        .Add<MeshRenderer>(Mesh::Box({0.06f, 0.01f, 30}), kFloor.Darker(0.25f));
  }
  GameObject& rug = room.AddChild("Rug", {0, Playroom::kFloorY + 0.01f, 1});
  rug.Add<MeshRenderer>(Mesh::Disc(6.5f, 56).Painted(kRugBand));
  rug.AddChild("Middle", {0, 0.01f, 0}).Add<MeshRenderer>(Mesh::Disc(5.6f, 56).Painted(kRug));
  rug.AddChild("Star", {0, 0.02f, 0}).Add<MeshRenderer>(Mesh::Disc(2.2f, 5).Painted(kRug.Lighter(0.2f)));
  return floor.Add<BalanceIt_Trigger>(solid);
}

/// A serving tray of warm wood: a board with a low lip at each end, which a rolling ball can still hop.
Mesh TrayMesh() {
  Mesh tray = Mesh::RoundedBox(kTraySize, 0.08f).Painted(kWood, kWoodTop);
  for (const float side : {-1.0f, 1.0f}) {
    tray.Add(Mesh::RoundedBox({0.16f, kLipHeight + 0.1f, kTraySize.z}, 0.06f).Painted(kWood),
             {side * (kTraySize.x - 0.16f) / 2, (kTraySize.y + kLipHeight) / 2, 0});
    tray.Add(Mesh::RoundedBox({kTraySize.x, kLipHeight + 0.1f, 0.16f}, 0.06f).Painted(kWood),
             {0, (kTraySize.y + kLipHeight) / 2, side * (kTraySize.z - 0.16f) / 2});
  }
  return tray;
}

/// Panes of glass at the tray's ends, for as long as the help lasts.
GameObject& BuildBorders(GameObject& tray) {
  GameObject& borders = tray.AddChild("JokerBorders");
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& pane = borders.AddChild("Pane", {side * (kTraySize.x / 2 - 0.06f), kBorderHeight / 2, 0});
    pane.Add<MeshRenderer>(Mesh::RoundedBox({0.12f, kBorderHeight, kTraySize.z}, 0.05f), kGlass.WithAlpha(0.55f))
        .SetGloss(0.9f);
    pane.Add<Collider3D>(ColliderShape::Box({0.12f, kBorderHeight, kTraySize.z}));
  }
  borders.SetActive(false);
  return borders;
}

struct Tray {
  GameObject& object;
  Body3D& body;
  Collider& top;
  GameObject& borders;
};

Tray BuildTray(GameObject& play) {
  GameObject& tray = play.AddChild("Tray");
  auto& body = tray.Add<Body3D>(BodySettings{.kinematic = true});
  tray.Add<MeshRenderer>(TrayMesh()).SetGloss(0.35f);
  Collider& top = tray.Add<Collider3D>(ColliderShape::Box(kTraySize)).SetFriction(0.7f);
  for (const float side : {-1.0f, 1.0f}) {
    tray.AddChild("Lip", {side * (kTraySize.x - 0.16f) / 2, (kTraySize.y + kLipHeight) / 2, 0})
        .Add<Collider3D>(ColliderShape::Box({0.16f, kLipHeight, kTraySize.z}));
  }
  tray.Add<DropShadow>().OnFloor(Playroom::kFloorY);
  return {tray, body, top, BuildBorders(tray)};
}

/// A toy ball with a white band round it, in the next colour of the box.
Mesh BallMesh(int number) {
  const Color color = kBallColors[number % std::size(kBallColors)];
  Mesh ball = Mesh::Sphere(kBallRadius, kBallSegments).Painted(color.Darker(0.15f), color.Lighter(0.1f));
  ball.Add(Mesh::Torus(kBallRadius - 0.01f, 0.045f, kBallSegments).Painted(kSkirting), Vec3(0), {90, 0, 0});
  return ball;
}

BalanceIt_BalanceObject::BallMaker BallMaker(const GameObject& tray) {
  return [&tray](GameObject& parent, Vec3 at, int number) -> Body3D& {
    GameObject& ball = parent.AddChild("Ball", at);
    ball.Add<BalanceIt_Sphere>();
    auto& body = ball.Add<Body3D>(BodySettings{.kinematic = true,
                                               .angularDrag = 2.5f,
                                               .frozenPosition = {.z = true},
                                               .frozenRotation = {.x = true, .y = true},
                                               .continuous = true});
    ball.Add<Collider3D>(ColliderShape::Sphere(kBallRadius)).SetFriction(0.6f).SetBounce(0.25f);
    GameObject& look = ball.AddChild("Look");
    look.Add<MeshRenderer>(BallMesh(number)).SetGloss(0.8f);
    kit::PopIn(look);
    ball.Add<DropShadow>().OnSurfaceOf(tray, kTraySize.y / 2).SetReach(kTraySize.x / 2);
    return body;
  };
}

/// A ring that empties while the walls stand, high on the left of the play area.
Image& BuildJokerTimer(GameObject& content) {
  GameObject& area = kit::PlayArea(content);
  constexpr float kSize = 150;
  GameObject& countdown =
      ui::Node(area, "JokerCountdown", Place::TopLeft({40 + kSize / 2, -40 - kSize / 2}, Vec2(kSize)));
  kit::Card(countdown, "Face", Place::Fill(), kInk.WithAlpha(0.8f)).SetCircle();
  Image& ring = kit::Card(countdown, "Timer", Place::Fill(10), kGlass).SetCircle().SetOutline(14);
  ring.SetFill(FillMode::Clockwise, 1);
  kit::Symbol(countdown, "Icon", Place::Fill(kSize * 0.26f), "hourglass_empty", kGlass);
  countdown.SetActive(false);
  return ring;
}

}  // namespace

BalanceIt_Controller& Playroom::AddTo(GameStage& stage) {
  kit::AimPerspective(stage.camera, kCameraAt, kCameraLooksAt, kUnitsAcross, 5, 90);
  // Morning light from high on the left, so that shadows fall on the tray and the rug below what casts them.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.3f, -1, 0.9f}, Color::Hex(0xFFF6E6));
  GameObject& room = stage.world.AddChild("Playroom");
  BalanceIt_Trigger& floor = BuildRoom(room);
  GameObject& play = room.AddChild("Play");
  const Tray tray = BuildTray(play);

  auto& input = stage.AddTouchArea().Add<BalanceIt_InputHandler>();
  auto& clock = play.Add<kit::LiveSeconds>(stage.game);
  auto& balance = tray.object.Add<BalanceIt_BalanceObject>(input, tray.body, clock, BallMaker(tray.object));
  auto& controller = play.Add<BalanceIt_Controller>(
      stage.game, BalanceIt_Controller::Parts{balance, clock, tray.borders, BuildJokerTimer(stage.content)});
  tray.object.Add<BalanceIt_GroundSoundPlayer>(controller, tray.top);
  floor.BallDropped.Add(&controller, &BalanceIt_Controller::EndLevel);

  GameObject& eye = stage.camera.Object();
  controller.GameFinished.Add(&eye, [&eye] { kit::Shake(eye, 0.3f); });
  balance.BallReleased.Add(&room, [&room](Body3D& ball) { kit::Ripple(room, ball.Object().Position(), kChalk, 0.9f); });
  return controller;
}

}  // namespace zv::balance_it
