/*
 * Builds the shaft, the rocket and the camera rig, then hands them to the controller with the gate
 * templates. Preparing starts a run and JokerUsed helps or continues it. Effects hang on the
 * events of the controller and the rocket, so neither holds any code for sprays or shakes. The
 * gates and the rocket are children of one controller object and share its local space.
 */
#include "game/minigames/rocket_twist/RocketTwist.h"

#include "engine/render/Lighting.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/WorldView.h"
#include "game/minigames/rocket_twist/Rocket.h"
#include "game/minigames/rocket_twist/Shaft.h"

namespace zv::rocket_twist {
namespace {

using Controller = RocketTwist_Controller;

/// The camera looks this far above the rocket, so that the gates ahead show.
constexpr float kCameraLead = 3;

kit::CameraRig& BuildCamera(GameStage& stage) {
  auto& rig = stage.world.AddChild("CameraParent").Add<kit::CameraRig>();
  GameObject& camera = stage.camera.Object();
  // Under the rig, the camera follows each climb and jump of its parent, while a shake moves it
  // only within the rig.
  camera.SetParent(rig.Object(), false);
  camera.SetLocalPosition({0, kCameraLead, -10});
  return rig;
}

/// A spray where a gate is passed, a flash at each dash and a blast at the crash.
void AddFeedback(GameObject& controller, GameObject& camera, Controller& rules, RocketTwist_Arrow& rocket) {
  rules.ObstaclePassed.Add(&controller, [&controller](Vec3 at) {
    // The event carries a world position, but the effects are placed in the controller's space.
    const Vec3 local = controller.InverseTransformPoint(at);
    kit::Burst(controller, local, kMint, 1.3f);
    kit::Ripple(controller, local, kChalk, 1.6f);
  });
  // Relies on Rocket::AddTo adding the look before any other child. Pulsing the root instead would
  // also scale the collider.
  GameObject& look = *rocket.Object().Children().front();
  rocket.Dashed.Add(&look, [&look, &controller, &rocket] {
    kit::Pulse(look, 1.12f);
    // Half a unit behind the rocket's middle. Facing is a world direction and the position a local
    // one, which agree as long as the controller is neither turned nor scaled.
    const Vec3 tail = rocket.Object().LocalPosition() - 0.5f * rocket.Facing();
    kit::Burst(controller, tail, kAmber, 0.5f, 6);
  });
  // Listens in the name of the camera, as the rocket is switched off right after this event. Its
  // position can still be read here.
  rocket.Crashed.Add(&camera, [&camera, &controller, &rocket] {
    const Vec3 at = rocket.Object().LocalPosition();
    kit::Burst(controller, at, kAmber, 1.8f, 22);
    kit::Burst(controller, at, kCoral, 1.2f, 14);
    kit::Ripple(controller, at, kChalk, 2);
    kit::Shake(camera, 0.3f);
  });
}

void BuildScene(GameStage& stage) {
  kit::CameraRig& rig = BuildCamera(stage);
  // Light from high in front and to the left, so that every shadow falls on the back wall, down and to the right.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.35f, -0.45f, 1}, Color::Hex(0xF4F0FF));
  const float viewHalfHeight = stage.camera.HalfExtent().y;
  Shaft::AddToRig(rig.Object(), viewHalfHeight, kCameraLead);
  GameObject& controllerObject = stage.world.AddChild("Controller");
  Shaft::AddPad(controllerObject);
  RocketTwist_Arrow& rocket = Rocket::AddTo(controllerObject, rig, Shaft::kPlayZ + 2.2f);
  GameObject& joker = Rocket::AddJoker(controllerObject);

  auto& input = stage.AddTouchArea().Add<RocketTwist_InputHandler>();
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& rules = controllerObject.Add<Controller>(Controller::Parts{input, score, rocket, joker}, Shaft::Obstacles());
  // The score is cleared here and not in Init, because a continue calls Init again and must keep
  // the points.
  stage.game.Preparing.Add(&rules, [&score, &rules] {
    score.Set(0);
    rules.Init();
  });
  stage.game.JokerUsed.Add(&rules, &Controller::JokerClicked);
  AddFeedback(controllerObject, stage.camera.Object(), rules, rocket);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::RocketTwist,
          .name = "Rocket Twist",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/rocket_twist",
          .build = BuildScene,
          .background = Shaft::kNight,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::rocket_twist
