#include "game/minigames/spin_bouncer/SpinBouncer.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/kit/WorldView.h"
#include "game/minigames/spin_bouncer/Ball.h"
#include "game/minigames/spin_bouncer/Carousel.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Controller.h"
#include "game/minigames/spin_bouncer/SpinBouncer_PortalTrigger.h"

namespace zv::spin_bouncer {
namespace {

/// High in front of the ring, looking down on it at about 24 degrees, with the ball's highest bounce in view and the
/// portal below the ring's front.
constexpr Vec3 kCameraLooksAt{0, 0.1f, -0.9f};
constexpr Vec3 kCameraAt = kCameraLooksAt + Vec3(0, 6.2f, -14);
constexpr float kUnitsAcross = 7.4f;
constexpr float kPortalDepth = 3.2f;

void AimCamera(Camera& camera) {
  GameObject& eye = camera.Object();
  eye.SetLocalPosition(kCameraAt);
  eye.SetLocalRotation(LookRotation(kCameraLooksAt - kCameraAt));
  const float distance = glm::length(kCameraLooksAt - kCameraAt);
  const float halfHeight = kUnitsAcross / 2 * Screen::kMinHeight / Screen::kWidth;
  camera.SetPerspective(2 * std::atan(halfHeight / distance) * kRadiansToDegrees).SetFitsWidth(true);
  camera.SetClipPlanes(5, 60);
}

/// A glowing ring below the front of the carousel that catches one miss, hidden until the help is taken.
GameObject& BuildPortal(GameObject& world, SpinBouncer_Character& ball) {
  GameObject& portal = world.AddChild("Portal", Carousel::kBouncePoint - Vec3(0, kPortalDepth, 0));
  GameObject& mouth = kit::PortalRing(portal, "Mouth", Vec3(0), 0.7f, {1.2f, 0, 1.2f});
  // Deep enough that a ball falling fast is seen entering it in some step.
  auto& trigger = portal.Add<Collider3D>(ColliderShape::Box({1.6f, 2, 1.6f})).SetCenter({0, -0.6f, 0}).SetTrigger();

  auto& animator = portal.Add<Animator>();
  animator.AddClip("Idle", 1.2f)
      .Scale(mouth, {{0, 1}, {0.6f, 1.08f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Loop();
  animator.AddClip(kit::PortalTrigger::kTrigger, 0.6f)
      .On(kit::PortalTrigger::kTrigger)
      .Scale(mouth, {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {0.6f, 1, Ease::InOutSine}});
  animator.SetDefaultClip("Idle");
  portal.Add<SpinBouncer_PortalTrigger>(ball, animator, trigger);
  portal.SetActive(false);
  return portal;
}

void BuildScene(GameStage& stage) {
  AimCamera(stage.camera);
  // A cool light from high above, a little to the left and in front, so that the ball's shadow falls on the tile under
  // it.
  kit::AddSun(stage.world, {0.2f, -1, 0.2f}, Color::Hex(0xF4F0FF));
  const Carousel carousel = Carousel::AddTo(stage.world);
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& platform = carousel.platform.Add<SpinBouncer_PlatformController>(carousel.tiles, score);
  SpinBouncer_Character& ball = Ball::AddTo(stage.world, platform);
  auto& input = stage.AddTouchArea().Add<SpinBouncer_InputHandler>();
  const SpinBouncer_Controller::Parts parts{input, platform, ball, carousel.platform, BuildPortal(stage.world, ball)};
  auto& controller = stage.world.Add<SpinBouncer_Controller>(parts, score);

  // The ball bounces before the first touch, while the description is still up.
  stage.game.Preparing.Add(&controller, &SpinBouncer_Controller::Init);
  stage.game.JokerUsed.Add(&controller, &SpinBouncer_Controller::JokerClicked);
  GameObject& camera = stage.camera.Object();
  ball.Missed.Add(&camera, [&camera] { kit::Shake(camera, 0.25f); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::SpinBouncer,
          .name = "Spin Bouncer",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/spin_bouncer",
          .build = BuildScene,
          .background = Carousel::kSky,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::spin_bouncer
