#include "game/minigames/impossible_curling/Rink.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/Rect.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/kit/WorldView.h"

namespace zv::impossible_curling {
namespace {

using Stone = ImpossibleCurling_CurlingStoneController;

/// Tuned by playing: a full bar sends the stone into the boards, and the bar turns in a second, quicker than a
/// careful eye likes.
constexpr Stone::Settings kThrow{
    .barFillingSpeed = 0.9f,
    .forceMultiplier = Rink::kFullBarReach * Rink::kDrag * Rink::kStoneMass / Time::kPhysicsStep};
constexpr float kCameraLerp = 0.06f;

/// Behind and above the thrower, looking down the sheet far enough to see the target at its farthest.
constexpr Vec3 kCameraAt{-8.5f, 6, 0};
constexpr Vec3 kCameraLooksAt{3, 0, 0};
constexpr float kUnitsAcross = 7;

constexpr float kSheetHalfWidth = 2.4f;
constexpr float kSheetStartX = -8;
constexpr float kSheetLength = 36;
constexpr float kStoneHeight = 0.36f;

constexpr Color kIce = Color::Hex(0xEAF6FF);
constexpr Color kIceBlue = Color::Hex(0xBFE3FA);
constexpr Color kBoard = Color::Hex(0xF7F2E8);
constexpr Color kStripe = Color::Hex(0xE2483D);
constexpr Color kRingBlue = Color::Hex(0x3A7BD5);
constexpr Color kRingRed = Color::Hex(0xE2483D);
constexpr Color kGranite = Color::Hex(0x8C93A3);
constexpr Color kHandle = Color::Hex(0xF2C94C);
constexpr Color kFlag = Color::Hex(0xFF7A70);
constexpr Color kPole = Color::Hex(0xF6F3EA);
constexpr Color kStand = Color::Hex(0x2C3563);

/// The ice with its centre line and hog line, white boards down both sides with a red stripe, and dark stands behind.
void BuildSheet(GameObject& world) {
  GameObject& sheet = world.AddChild("Sheet", {kSheetStartX + kSheetLength / 2, -0.25f, 0});
  Mesh ice = Mesh::Box({kSheetLength, 0.5f, kSheetHalfWidth * 2}).Painted(kIceBlue, kIce);
  ice.Add(Mesh::Box({kSheetLength, 0.02f, 0.05f}).Painted(kRingBlue.Lighter(0.3f)), {0, 0.25f, 0});
  ice.Add(Mesh::Box({0.1f, 0.02f, kSheetHalfWidth * 2}).Painted(kRingRed), {8 - sheet.Position().x, 0.25f, 0});
  ice.Add(Mesh::RoundedBox({0.5f, 0.08f, 0.7f}, 0.03f).Painted(Color::Hex(0x2B2F3A)),
          {-1.2f - sheet.Position().x, 0.27f, 0});
  sheet.Add<MeshRenderer>(ice).SetGloss(0.7f);

  Mesh boards;
  for (const float side : {-1.0f, 1.0f}) {
    boards.Add(Mesh::RoundedBox({kSheetLength, 0.7f, 0.25f}, 0.08f).Painted(kBoard),
               {0, 0.35f, side * (kSheetHalfWidth + 0.12f)});
    boards.Add(Mesh::Box({kSheetLength, 0.1f, 0.27f}).Painted(kStripe), {0, 0.55f, side * (kSheetHalfWidth + 0.12f)});
    boards.Add(Mesh::Box({kSheetLength, 3, 4}).Painted(kStand.Darker(0.3f), kStand),
               {0, 0.8f, side * (kSheetHalfWidth + 2.4f)});
  }
  sheet.AddChild("Boards", {0, 0.25f, 0}).Add<MeshRenderer>(boards).SetGloss(0.3f);
}

/// The end boards: a padded rubber bumper that a stone thrown too hard bounces back from.
void BuildEndBoards(GameObject& world) {
  GameObject& end = world.AddChild("EndBoards", {Rink::kBoardsX + Rink::kStoneRadius + 0.2f, 0, 0});
  Mesh look = Mesh::RoundedBox({0.4f, 0.9f, kSheetHalfWidth * 2 + 0.5f}, 0.15f).Painted(Color::Hex(0x33384A));
  look.Add(Mesh::Box({0.42f, 0.12f, kSheetHalfWidth * 2 + 0.52f}).Painted(kStripe), {0, 0.2f, 0});
  end.AddChild("Look", {0, 0.45f, 0}).Add<MeshRenderer>(look).SetGloss(0.2f);
  end.Add<Collider2D>(ColliderShape::Rectangle({0.4f, 4})).SetBounce(0.5f).SetFriction(0);
}

/// The house: blue, white and red rings round a white button, flat on the ice.
Mesh HouseMesh() {
  constexpr Vec3 kFlat{0, 0, 0};
  Mesh house = Mesh::Disc(1.8f, 56).Painted(kRingBlue);
  house.Add(Mesh::Disc(1.2f, 56).Painted(kIce), {0, 0.004f, 0}, kFlat);
  house.Add(Mesh::Disc(0.6f, 48).Painted(kRingRed), {0, 0.008f, 0}, kFlat);
  house.Add(Mesh::Disc(0.2f, 32).Painted(kIce), {0, 0.012f, 0}, kFlat);
  return house;
}

/// A pennant on a pole at the target's middle.
GameObject& BuildFlag(GameObject& zone) {
  GameObject& flag = zone.AddChild("Flag", {0, 0.02f, 0});
  Mesh look = Mesh::Cylinder(0.04f, 1.6f, 0.01f, 12).Painted(kPole).Placed({0, 0.8f, 0});
  look.Add(Mesh::Sphere(0.07f, 12).Painted(kHandle), {0, 1.62f, 0});
  look.Add(Mesh::Extrusion({{0, 0}, {0.7f, -0.22f}, {0, -0.44f}}, 0.03f).Painted(kFlag), {0.02f, 1.58f, 0});
  flag.Add<MeshRenderer>(look).SetGloss(0.4f);
  flag.Add<DropShadow>().OnFloor(0).SetReach(0.3f);
  return flag;
}

struct Target {
  GameObject& bumper;
  GameObject& zone;
  GameObject& flag;
};

Target BuildTarget(GameObject& world) {
  GameObject& target = world.AddChild("Target", {Rink::kTargetMinX, 0.01f, 0});
  GameObject& zone = target.AddChild("Zone");
  zone.Add<MeshRenderer>(HouseMesh()).SetGloss(0.6f);
  return {target, zone, BuildFlag(zone)};
}

/// A granite stone with a band round its waist and a yellow handle on top.
Mesh StoneMesh() {
  const float r = Rink::kStoneRadius;
  Mesh stone = Mesh::Lathe({{0, 0},
                            {r * 0.7f, 0},
                            {r * 0.96f, kStoneHeight * 0.25f},
                            {r, kStoneHeight * 0.5f},
                            {r * 0.96f, kStoneHeight * 0.75f},
                            {r * 0.7f, kStoneHeight},
                            {0, kStoneHeight}},
                           40)
                   .Painted(kGranite.Darker(0.25f), kGranite.Lighter(0.15f));
  stone.Add(Mesh::Torus(r * 1.0f, 0.035f, 40).Painted(Color::Hex(0x5A6070)), {0, kStoneHeight * 0.5f, 0});
  stone.Add(Mesh::Cylinder(0.07f, 0.14f, 0.02f, 16).Painted(kHandle), {0, kStoneHeight + 0.07f, 0});
  stone.Add(Mesh::RoundedBox({0.5f, 0.09f, 0.14f}, 0.04f).Painted(kHandle), {0.12f, kStoneHeight + 0.16f, 0});
  return stone;
}

/// Turns the stone's look as it slides, as a stone with a little curl on it does.
class StoneSpin : public Component {
 public:
  explicit StoneSpin(const Body2D& body) : _body(body) {}

 private:
  void OnUpdate() override { Object().Rotate({0, _body.Velocity().x * 9 * Time::Delta(), 0}); }

  const Body2D& _body;
};

Body2D& BuildStone(GameObject& world) {
  GameObject& stone = world.AddChild("Stone");
  auto& body = stone.Add<Body2D>(BodySettings{.mass = Rink::kStoneMass,
                                              .gravityScale = 0,
                                              .drag = Rink::kDrag,
                                              .frozenRotation = kAllAxes,
                                              .continuous = true});
  stone.Add<Collider2D>(ColliderShape::Circle(Rink::kStoneRadius)).SetBounce(0.5f).SetFriction(0);
  GameObject& look = stone.AddChild("Look");
  look.Add<MeshRenderer>(StoneMesh()).SetGloss(0.75f);
  look.Add<StoneSpin>(body);
  stone.Add<DropShadow>().OnFloor(0).SetReach(Rink::kStoneRadius * 1.3f);
  return body;
}

/// The power bar low on the screen, with the hint above it; both go with the throw.
Stone::Bar BuildBar(GameObject& content) {
  GameObject& area = kit::PlayArea(content);
  constexpr Vec2 kFrameSize{700, 84};
  Image& frame = kit::Card(area, "PowerBar", Place::Bottom({-70, 10}, kFrameSize), kInk.WithAlpha(0.85f));
  // Grows rightwards from its anchored x, which is also its inset at the right when full.
  const Place fromLeft{.anchorMin = {0, 0.5f},
                       .anchorMax = {0, 0.5f},
                       .position = {12, 0},
                       .size = {0, kFrameSize.y - 24},
                       .pivot = {0, 0.5f}};
  Image& filler = kit::Card(frame.Object(), "Power", fromLeft, kAmber);
  kit::Label(frame.Object(), "Label", Place::Fill(), "POWER", theme::kBodyText, kChalk);
  GameObject& hint = ui::Node(frame.Object(), "Hint", Place::Top({0, 130}, {0, 0}));
  kit::Breathe(*kit::Pill(hint, "Pill", Place::Center({0, 116}), "HOLD, THEN LET GO").Object().Parent());
  return {*filler.Object().Get<Rect>(), *frame.Object().Get<Rect>()};
}

}  // namespace

ImpossibleCurling_GameplayManager& Rink::AddTo(GameStage& stage) {
  GameObject& rig = stage.world.AddChild("CameraRig");
  stage.camera.Object().SetParent(rig, false);
  kit::AimPerspective(stage.camera, kCameraAt, kCameraLooksAt, kUnitsAcross, 0.5f, 80);
  // Arena lights high overhead and a little behind, so that shadows fall down the sheet and just beside things.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.5f, -1, 0.25f}, Color::Hex(0xF4F8FF), "Lights");

  GameObject& play = stage.world.AddChild("Playfield");
  BuildSheet(play);
  BuildEndBoards(play);
  const Target target = BuildTarget(play);
  Body2D& body = BuildStone(play);

  auto& input = stage.AddTouchArea().Add<InputEventHandler>();
  auto& stone = body.Object().Add<Stone>(input, body, BuildBar(stage.content), kThrow);
  auto& camera = rig.Add<ImpossibleCurling_CameraController>(body.Object(), kCameraLerp);
  auto& rules = stage.world.Add<ImpossibleCurling_GameplayManager>(
      stage.game, ImpossibleCurling_GameplayManager::Parts{.curlingStoneController = stone,
                                                           .camera = camera,
                                                           .bumperTransform = target.bumper,
                                                           .minLocationX = kTargetMinX,
                                                           .maxLocationX = kTargetMaxX,
                                                           .worldObjectsParent = play,
                                                           .jokerArea = target.zone,
                                                           .flag = target.flag});

  GameObject& stoneObject = body.Object();
  stone.StartedRolling.Add(&play, [&play, &stoneObject] {
    kit::Burst(play, stoneObject.LocalPosition() + Vec3(-kStoneRadius, 0.1f, 0), kIce, 0.9f, 12);
  });
  return rules;
}

}  // namespace zv::impossible_curling
