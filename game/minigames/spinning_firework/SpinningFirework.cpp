/*
 * Puts the game's scene together and describes the game to the catalogue. BuildScene sets up the
 * camera, the backdrop, the first pinwheel with the rocket on it, the touch input and the score,
 * and hands them to the rules component, which runs the play from then on. The stage's preparing
 * event starts a run, and its joker event goes to the same rules. Sparks, ripples and shakes only
 * listen to the rocket's events and leave the play as it is.
 */
#include "game/minigames/spinning_firework/SpinningFirework.h"

#include "engine/render/Lighting.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/WorldView.h"
#include "game/minigames/spinning_firework/Night.h"
#include "game/minigames/spinning_firework/SpinningFirework_GameplayManager.h"

namespace zv::spinning_firework {
namespace {

using Rules = SpinningFirework_GameplayManager;

constexpr float kUnitsAcross = 5.4f;
/// Tuned by playing: a first pinwheel turns about once in two seconds and the next one lies a good hop above.
constexpr Rules::Settings kSettings{.startRotateSpeed = 0.42f,
                                    .rotateSpeedIncreaseStepSize = 0.05f,
                                    .minDistanceBetweenRotatingObjects = 1.6f,
                                    .maxDistanceBetweenRotatingObjects = 2.3f,
                                    .xPositionMax = 1.6f,
                                    .cameraYOfsetFromBottomObject = 2};
// The camera rig starts at this height plus the offset of 2, so at y 0, by the same sum that
// places it after a landing.
constexpr Vec3 kFirstTarget{0, -2, 0};
constexpr Color kBurstColors[] = {kCoral, kAmber, kMint, kSky, kLilac};

kit::CameraRig& BuildCamera(GameStage& stage) {
  auto& rig = stage.world.AddChild("CameraParent", {0, kFirstTarget.y + kSettings.cameraYOfsetFromBottomObject, 0})
                  .Add<kit::CameraRig>();
  GameObject& camera = stage.camera.Object();
  // The rig carries the camera up, while the shake works on the camera's own object, so the two do
  // not write to the same transform.
  camera.SetParent(rig.Object(), false);
  camera.SetLocalPosition({0, 0, -10});
  // Half the width times 16/9 gives a half height of 4.8, which shows 5.4 units across on a 9:16
  // screen.
  stage.camera.SetOrthographic(kUnitsAcross / 2 * 16 / 9).SetFitsWidth(true);
  return rig;
}

/// A shower of sparks in every colour where the rocket lands, and a flash where it is lost.
void AddFeedback(GameObject& world, GameObject& camera, SpinningFirework_Firework& rocket) {
  rocket.FireworkScore.Add(&world, [&world](SpinningFirework_RotatingTargets& target) {
    // Taken from the wheel's centre, into which the landing rocket shrinks, and not from the
    // rocket at the rim.
    const Vec3 at = target.Object().Position();
    for (const Color color : kBurstColors) kit::Burst(world, at, color, 1.1f, 6);
    kit::Ripple(world, at, kChalk, 1.2f);
  });
  rocket.Launched.Add(&world, [&world, &rocket] { kit::Burst(world, rocket.Object().Position(), kAmber, 0.35f, 6); });
  rocket.FireworkCrashed.Add(&camera, [&camera] { kit::Shake(camera, 0.2f); });
}

void BuildScene(GameStage& stage) {
  kit::CameraRig& rig = BuildCamera(stage);
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.2f, -0.3f, 1}, Color::Hex(0xE8E6FF), "Moon");
  // Comes after BuildCamera, since the sky is sized by the extent that the projection set there
  // gives.
  Night::AddSky(stage.camera.Object(), stage.camera.HalfExtent());
  GameObject& play = stage.world.AddChild("Gameplay");
  SpinningFirework_RotatingTargets& first = Night::AddTarget(play, kFirstTarget);
  // AddTarget leaves a pinwheel at a scale of one. The rules scale those they make themselves, but
  // this one is made here.
  first.Object().SetLocalScale(Rules::kScaleTarget);
  auto& input = stage.AddTouchArea().Add<InputEventHandler>();
  // The rocket flies under the play object, which does not spin, so a launch frees it from the
  // wheel's turning.
  SpinningFirework_Firework& rocket = Night::AddRocket(first, play, input);
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  // The rules get AddTarget as the function that makes further pinwheels, and place these under
  // their own object, beside the first.
  auto& rules = play.Add<Rules>(Rules::Parts{rocket, score, first, rig}, &Night::AddTarget, kSettings);
  stage.game.Preparing.Add(&rules, [&score, &rules] {
    score.Set(0);
    rules.InitGameplay();
  });
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
  AddFeedback(stage.world, stage.camera.Object(), rocket);
}

}  // namespace

GameEntry Entry() {
  // The two joker flags match the two branches of JokerClicked: help during play, and a continue
  // after a loss.
  return {.type = MiniGameTypes::SpinningFirework,
          .name = "Spinning Firework",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/spinning_firework",
          .build = BuildScene,
          .background = Night::kSky,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::spinning_firework
