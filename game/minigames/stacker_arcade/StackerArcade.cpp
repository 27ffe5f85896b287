#include "game/minigames/stacker_arcade/StackerArcade.h"

#include "engine/ui/style/Palette.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/minigames/stacker_arcade/Arcade.h"
#include "game/minigames/stacker_arcade/StackerArcade_Controller.h"

namespace zv::stacker_arcade {
namespace {

using Controller = StackerArcade_Controller;
using Stack = StackerArcade_StackBehaviour;

/// Sparks from under a row that holds, a puff where a cube slips off, and a shake when a row falls whole.
void AddFeedback(GameObject& world, GameObject& camera, Stack& stack) {
  stack.Stacked.Add(&world, [&world](StackerArcade_CubeGroup& group, int /*height*/) {
    for (const Body3D* cube : group.Cubes) {
      if (!cube->IsKinematic()) continue;
      kit::Burst(world, cube->Object().Position() - kUp * (Arcade::kCubeSize / 2), kChalk, 0.7f, 5);
    }
  });
  stack.CubeFell.Add(&world, [&world](GameObject& cube) { kit::Ripple(world, cube.Position(), kChalk, 0.9f); });
  stack.Missed.Add(&camera, [&camera] { kit::Shake(camera, 0.25f); });
}

/// Below the view on the tallest screen, 21 units high.
constexpr float kOutOfSight = -12;

/// Rows that have scrolled out of sight below are neither drawn nor shadowed any more.
void HideRowsBelowTheView(Stack& stack) {
  stack.Stacked.Add(&stack, [&stack](StackerArcade_CubeGroup&, int) {
    for (StackerArcade_CubeGroup* group : stack.Object().GetAllInChildren<StackerArcade_CubeGroup>()) {
      if (group->Object().Position().y < kOutOfSight) group->Object().SetActive(false);
    }
  });
}

void BuildScene(GameStage& stage) {
  Stack& stack = Arcade::AddTo(stage);
  auto& input = stage.AddTouchArea().Add<StackerArcade_InputHandler>();
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& controller = stack.Object().Add<Controller>(stack, input, score, Arcade::kSpeedUp);
  stage.game.Started.Add(&controller, &Controller::Init);
  stage.game.JokerUsed.Add(&controller, &Controller::JokerClicked);
  AddFeedback(stage.world, stage.camera.Object(), stack);
  HideRowsBelowTheView(stack);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::StackerArcade,
          .name = "Stacker Arcade",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/stacker_arcade",
          .build = BuildScene,
          .background = Arcade::kNight,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::stacker_arcade
