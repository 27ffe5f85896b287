#include "game/minigames/aim_jump/AimJump.h"

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/PortalTrigger.h"
#include "game/minigames/aim_jump/AimJump_Controller.h"
#include "game/minigames/aim_jump/Jelly.h"
#include "game/minigames/aim_jump/LedgeFade.h"
#include "game/minigames/aim_jump/LedgeWindow.h"
#include "game/minigames/aim_jump/Tower.h"

namespace zv::aim_jump {
namespace {

/// Half of what the camera shows across, in world units.
constexpr float kViewHalfWidth = 3.4f;
/// The camera looks down a little, so that the tops of the ledges show.
constexpr float kCameraPitch = 10;
constexpr float kCameraDistance = 10;
constexpr float kWallHeight = 460;
/// Where the jelly waits for the first pull, on the ground.
constexpr Vec3 kFoot{0, Tower::kGroundTop + Jelly::kHalfHeight, 0};
/// Past the view, above and below, and past the character: more than its highest jump rises.
constexpr float kLedgeMargin = 6;
constexpr float kPortalDepth = 2.4f;  ///< Above the bottom of the view, clear of the banner.
constexpr Color kLineColor = kChalk;

/// The line's end comes back quickly and settles softly.
const Curve kSnapBack{{0, 0}, {0.25f, 0.8f}, {1, 1}};

/// The rig moves up the wall; the camera on it looks down at the rig's height.
GameObject& BuildCamera(GameStage& stage) {
  GameObject& rig = stage.world.AddChild("CameraRig", {0, kFoot.y + AimJump_Character::kCameraLead, 0});
  GameObject& camera = stage.camera.Object();
  camera.SetParent(rig, false);
  camera.SetLocalPosition({0, kCameraDistance * std::tan(glm::radians(kCameraPitch)), -kCameraDistance});
  camera.SetLocalEuler({kCameraPitch, 0, 0});
  stage.camera.SetOrthographic(kViewHalfWidth * 16 / 9).SetFitsWidth(true);
  return rig;
}

/// A ring under the view that waits for a fall, and its twin that opens where the character comes back.
AimJump_Portal& BuildPortal(GameObject& rig, float viewHalfHeight, Jelly::Parts jelly) {
  GameObject& portal = rig.AddChild("Portal", {0, -viewHalfHeight + kPortalDepth, 0});
  GameObject& mouth = kit::PortalRing(portal, "Mouth", Vec3(0), 0.75f, {1.3f, 0, 0});
  // It reaches down past the lower border, so that a portal opened during a fall still catches it.
  constexpr float kCatchDepth = kPortalDepth + 3;
  auto& trigger = portal.Add<Collider3D>(ColliderShape::Box({4 * Tower::kSideX, kCatchDepth, 4}))
                      .SetCenter({0, 0.25f - kCatchDepth / 2, 0})
                      .SetTrigger();
  GameObject& exit = kit::PortalRing(portal, "Exit", Vec3(0), 0.75f, {1.3f, 0, 0});
  exit.SetLocalScale(0);
  auto& way = exit.Add<AimJump_PortalAnim>(jelly.character);

  auto& animator = portal.Add<Animator>();
  animator.AddClip("Idle", 1.2f)
      .Scale(mouth, {{0, 1}, {0.6f, 1.08f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Loop();
  animator.AddClip(AimJump_Portal::kTrigger, 0.8f)
      .On(AimJump_Portal::kTrigger)
      .Scale(mouth, {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {0.5f, 1, Ease::InOutSine}})
      .CallAt(0.3f, [&way] { way.Anim(); })
      .Scale(exit, {{0, 0}, {0.3f, 0}, {0.55f, 1.2f, Ease::OutBack}, {0.8f, 1}});
  animator.SetDefaultClip("Idle");
  portal.SetActive(false);
  return portal.Add<AimJump_Portal>(jelly.character.Object(), jelly.character, animator, trigger);
}

/// Between the side of the first ledge and the side of the jelly at the start.
constexpr float kStartClearance = 0.6f;

/// Beside the first ledge rather than under it, since a jump from under a ledge meets its underside, and the ground
/// gives way under the first jump.
Vec3 StartBeside(const GameObject& ledge) {
  const float x = ledge.Position().x;
  const float reach = Tower::kPlatformSize.x / 2 + Jelly::kHalfWidth + kStartClearance;
  return {x - glm::sign(x) * reach, kFoot.y, 0};
}

/// A release that pulled less than this is no jump.
constexpr float kLeastJump = 1;

/// The ground gives way under the first jump, and comes back for a continue with nothing scored.
void ConnectGround(Ground& ground, GameAdapter& game, AimJump_Controller& controller, AimJump_Character& character) {
  controller.Launched.Add(&ground, [&ground](Vec3 impulse) {
    if (glm::length(impulse) >= kLeastJump) ground.GiveWay();
  });
  game.JokerUsed.Add(&ground, [&ground, &character](bool isEndOfGame) {
    if (isEndOfGame && character.Score() == 0) ground.Restore();
  });
}

/// The sparkle of a launch, the bounce of a new ledge and the shake of a fall.
void AddFeedback(GameObject& world, GameObject& camera, AimJump_Controller& controller, const Jelly::Parts& jelly) {
  GameObject& character = jelly.character.Object();
  controller.Launched.Add(&world, [&world, &character](Vec3 impulse) {
    if (glm::length(impulse) < kLeastJump) return;
    kit::Burst(world, character.Position() - kUp * Jelly::kHalfHeight, kChalk, 0.6f, 8);
  });
  jelly.character.Climbed.Add(&world, [&world, &character](int /*score*/, GameObject& platform) {
    kit::Burst(world, character.Position() - kUp * Jelly::kHalfHeight, kAmber, 1.1f);
    platform.SetLocalScale({1.12f, 0.8f, 1});
    Tween::Scale(platform, 1, 0.3f).SetEase(Ease::OutBack);
  });
  jelly.character.Fell.Add(&camera, [&camera] { kit::Shake(camera, 0.25f); });
}

void BuildScene(GameStage& stage) {
  GameAdapter& game = stage.game;
  GameObject& world = stage.world;
  GameObject& rig = BuildCamera(stage);
  const float viewHalfHeight = stage.camera.HalfExtent().y;
  Ground& ground = Tower::AddTo(world, kWallHeight);
  Tower::AddEdges(rig, viewHalfHeight);

  GameObject& platforms = world.AddChild("Platforms");
  auto& spawner = platforms.Add<AimJump_PlatformSpawner>(&Tower::AddPlatform);
  const Jelly::Parts jelly = Jelly::AddTo(world, game, rig, kFoot);
  platforms.Add<LedgeWindow>(rig, jelly.character.Object(), viewHalfHeight + kLedgeMargin);
  platforms.Add<LedgeFade>(stage.camera, *stage.content.Get<Rect>());
  GameObject& line = world.AddChild("AimLine", {0, 0, AimJump_Controller::kLineDepth});
  auto& lineRenderer = line.Add<LineRenderer>(0.13f, kLineColor).SetDashes(0, 0.24f);
  lineRenderer.SetColor(kLineColor, kLineColor.WithAlpha(0.45f));
  auto& input = stage.AddTouchArea().Add<AimJump_InputHandler>(stage.camera);

  const AimJump_Controller::Parts parts{input,
                                        spawner,
                                        jelly.eye,
                                        jelly.jellyMesh,
                                        jelly.character,
                                        jelly.body,
                                        BuildPortal(rig, viewHalfHeight, jelly),
                                        lineRenderer};
  auto& controller = world.Add<AimJump_Controller>(parts, kSnapBack);
  game.Started.Add(&controller, &AimJump_Controller::Init);
  game.Started.Add(&jelly.character, [&spawner, &character = jelly.character] {
    character.SetStart(StartBeside(*spawner.Object().Children().front()));
  });
  game.JokerUsed.Add(&controller, &AimJump_Controller::JokerClicked);
  ConnectGround(ground, game, controller, jelly.character);
  AddFeedback(world, stage.camera.Object(), controller, jelly);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::AimJump,
          .name = "Aim Jump",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/aim_jump",
          .build = BuildScene,
          .background = Color::Hex(0xBFEBDD),
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::aim_jump
