#include "game/minigames/impossible_run/ImpossibleRun.h"

#include "engine/render/Lighting.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/TapToStart.h"
#include "game/kit/WorldView.h"
#include "game/minigames/impossible_run/ImpossibleRun_GamePlay.h"
#include "game/minigames/impossible_run/Runner.h"
#include "game/minigames/impossible_run/Sprint.h"
#include "game/minigames/impossible_run/Track.h"

namespace zv::impossible_run {
namespace {

using GamePlay = ImpossibleRun_GamePlay;

/// The view is this wide, and looks this far ahead of the runner, so that the next hurdle shows in time.
constexpr float kUnitsAcross = 9;
constexpr float kLookAhead = 2.6f;
/// The track lies this far under the middle of the view, and is seen a little from above.
constexpr float kTrackBelow = 1.5f;
constexpr float kPitch = 14;
/// From a little in front of the runner, so that the hurdles show their bars.
constexpr float kYaw = -28;
constexpr float kCameraDistance = 30;

kit::CameraRig& BuildCamera(GameStage& stage) {
  auto& rig = stage.world.AddChild("CameraRig").Add<kit::CameraRig>();
  GameObject& camera = stage.camera.Object();
  camera.SetParent(rig.Object(), false);
  const Vec3 lookAt{kLookAhead, kTrackBelow, 0};
  camera.SetLocalEuler({kPitch, kYaw, 0});
  camera.SetLocalPosition(lookAt - kCameraDistance * (camera.LocalRotation() * kForward));
  stage.camera.SetOrthographic(kUnitsAcross / 2 * 16 / 9).SetFitsWidth(true).SetClipPlanes(1, 120);
  return rig;
}

/// Dust at each jump and landing, a shake and a puff at the fall.
void AddFeedback(GameObject& track, GameObject& camera, ImpossibleRun_Man& runner) {
  GameObject& man = runner.Object();
  runner.Jumped.Add(&track, [&track, &man] { kit::Burst(track, man.LocalPosition(), kChalk, 0.5f, 6); });
  runner.Landed.Add(&track, [&track, &man] { kit::Burst(track, man.LocalPosition(), Color::Hex(0xF3C9A0), 0.4f, 5); });
  runner.Fell.Add(&camera, [&camera, &track, &man] {
    kit::Shake(camera, 0.25f);
    kit::Burst(track, man.LocalPosition() + Vec3(0.4f, 0.5f, 0), kAmber, 1, 12);
  });
}

void BuildScene(GameStage& stage) {
  kit::CameraRig& rig = BuildCamera(stage);
  // Sun from high behind the camera and to the left, so that shadows fall on the track, behind what casts them.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.4f, -1, 0.5f}, Color::Hex(0xFFF6E6));
  Track::AddToRig(rig.Object(), kLookAhead, stage.camera.Object(), stage.camera.HalfExtent(), kTrackBelow);
  GameObject& track = stage.world.AddChild("Track");
  GameObject& hurdles = track.AddChild("Hurdles");
  ImpossibleRun_Man& runner = Runner::AddTo(track, rig);
  auto& shield = kit::TimedShield::AddTo(runner.Object().GetInChildren<Animator>()->Object(), 0.85f, {0, 0.62f, 0});
  auto& tapToStart = kit::TapToStart::AddTo(stage.canvas, -220);

  auto& input = stage.AddTouchArea().Add<ImpossibleRun_InputHandler>();
  auto& rules =
      track.Add<GamePlay>(GamePlay::Parts{input, tapToStart, runner, hurdles, shield, stage.game}, &Track::AddHurdle);
  GameAdapter& game = stage.game;
  stage.game.Started.Add(&rules, &GamePlay::Init);
  stage.game.JokerUsed.Add(&rules, &GamePlay::JokerClicked);
  runner.DistanceChanged.Add(&rules, [&game](float distance) { game.UpdateScore(distance); });
  AddFeedback(track, stage.camera.Object(), runner);

  // The race takes the track for itself when it is lined up.
  ImpossibleRun_Controller& sprint = Sprint::AddTo(stage, stage.world, input);
  sprint.Restarted.Add(&track, [&track, &tapToStart, &rig, &sprint] {
    track.SetActive(false);
    tapToStart.Close();
    rig.Chase(sprint.Character().Object(), ImpossibleRun_Man::kCameraSmooth);
  });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::ImpossibleRun,
          .name = "Impossible Run",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/impossible_run",
          .build = BuildScene,
          .background = Track::kSky,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::impossible_run
