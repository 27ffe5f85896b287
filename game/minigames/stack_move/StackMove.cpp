/*
 * Builds the stacking game's scene and offers it to the catalogue as a GameEntry whose build
 * callback is BuildScene. The walker's controller and the gameplay component share one touch
 * handler; the controller raises events for stacking, bridging, scoring and falling, which the
 * gameplay component and the effects here answer. The controller listens to no touches until
 * Preparing is raised, which runs InitGameplay and through it the controller's Initialize.
 */
#include "game/minigames/stack_move/StackMove.h"

#include "engine/ui/style/Palette.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/stack_move/Canyon.h"
#include "game/minigames/stack_move/StackMove_GameplayManager.h"

namespace zv::stack_move {
namespace {

using Character = Stack_MoveCharacterController;
using Gameplay = StackMove_GameplayManager;

/// Where the instruction stands in the play area, above the pillars.
constexpr float kTextY = 120;

GameObject& BuildInstruction(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  // Pill hands back a part inside the pill, so its object's parent is taken: breathing, and later
  // hiding, must act on the whole pill.
  GameObject& pill =
      *kit::Pill(playArea, "TapAndHold", Place::Center({0, kTextY}, {0, 116}), "Hold to stack, release to walk", kSky)
           .Object()
           .Parent();
  kit::Breathe(pill);
  return pill;
}

/// A pop where each cube stacks, dust where a bridge tile settles, sparks on the pillar reached, and a shake at a fall.
void AddFeedback(GameObject& play, GameObject& camera, Character& character) {
  // The first child is the walker's mesh, so the pulse leaves alone the object whose position the
  // controller tweens.
  GameObject& look = *character.Object().Children().front();
  character.Stacked.Add(&look, [&look, &play](GameObject& cube) {
    kit::Pulse(look, 1.12f);
    // Stack is at Play's origin while cubes are added, so a cube's local position can be used in
    // Play as it is.
    kit::Burst(play, cube.LocalPosition() - Vec3(0, 0.5f, 0), kChalk, 0.6f, 5);
  });
  character.Bridged.Add(&play, [&play](GameObject& tile) { kit::Ripple(play, tile.LocalPosition(), kChalk, 0.7f); });
  character.Scored.Add(&play, [&play, &character] {
    const Vec3 feet = character.Object().LocalPosition() - Vec3(0, 0.5f, 0);
    kit::Burst(play, feet, kMint, 1.1f, 12);
    kit::FloatingText(play, feet + Vec3(0, 1.6f, 0), "+1", kMint, 0.9f);
  });
  character.Failed.Add(&camera, [&camera] { kit::Shake(camera, 0.3f); });
}

void BuildScene(GameStage& stage) {
  kit::CameraRig& rig = Canyon::AddCamera(stage);
  GameObject& play = stage.world.AddChild("Play");
  GameObject& groundParent = play.AddChild("Grounds");
  GameObject& stackParent = play.AddChild("Stack");
  const Character::Templates templates = Canyon::Templates();
  // The controller starts out with a target size of 1 and takes the walker's x as the centre,
  // which describes exactly this one-cell pillar, so the first gap is measured from it.
  Canyon::AddFirstGround(groundParent, templates);
  const Character::Settings settings{};
  // With the default settings this is -1.5 + 1 + 1 = 0.5, the same as the controller's RestY().
  GameObject& walker = Canyon::AddWalker(play, settings.groundHeight + settings.stackSize + 1);

  auto& input = stage.AddTouchArea().GetOrAdd<InputEventHandler>();
  auto& character = walker.Add<Character>(input, templates, groundParent, stackParent, settings);
  auto& gameplay = play.Add<Gameplay>(Gameplay::Parts{.score = stage.canvas.Add<kit::LiveScore>(stage.game),
                                                      .characterController = character,
                                                      .inputEventHandler = input,
                                                      .tapAndHoldText = BuildInstruction(stage),
                                                      .cameraController = rig});
  stage.game.Preparing.Add(&gameplay, &Gameplay::InitGameplay);
  stage.game.JokerUsed.Add(&gameplay, &Gameplay::JokerClicked);
  AddFeedback(play, stage.camera.Object(), character);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::StackMove,
          .name = "Stack Move",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/stack_move",
          .build = BuildScene,
          .background = Canyon::kDusk,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::stack_move
