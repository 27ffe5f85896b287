/*
 * Offers the game to the catalogue and, when its stage is built, wires the rules to it: the start
 * and the joker call into the rules, while cuts and misses come back out as a ripple and a camera
 * shake.
 */
#include "game/minigames/laser_slice/LaserSlice.h"

#include "engine/ui/style/Palette.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/minigames/laser_slice/Lab.h"

namespace zv::laser_slice {
namespace {

using Controller = LaserSlice_Controller;

void BuildScene(GameStage& stage) {
  Controller& rules = Lab::AddTo(stage);
  // The lab lays no bar; Init makes it.
  stage.game.Started.Add(&rules, &Controller::Init);
  stage.game.JokerUsed.Add(&rules, &Controller::JokerClicked);
  GameObject& bench = rules.Object();
  rules.Sliced.Add(&bench, [&bench](Vec3 at) { kit::Ripple(bench, at, kAmber, 0.5f); });
  GameObject& eye = stage.camera.Object();
  rules.Missed.Add(&eye, [&eye] { kit::Shake(eye, 0.08f); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::LaserSlice,
          .name = "Laser Slice",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/laser_slice",
          .build = BuildScene,
          .background = Lab::kWall,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::laser_slice
