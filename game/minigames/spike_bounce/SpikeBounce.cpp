#include "game/minigames/spike_bounce/SpikeBounce.h"

#include "game/framework/minigame/GameStage.h"
#include "game/input/InputEventHandler.h"
#include "game/kit/Motion.h"
#include "game/minigames/spike_bounce/Cave.h"
#include "game/minigames/spike_bounce/Penguin.h"
#include "game/minigames/spike_bounce/SpikeBounce_GameplayManager.h"

namespace zv::spike_bounce {
namespace {

using Character = SpikeBounce_CharacterController;
using Rules = SpikeBounce_GameplayManager;

/// The camera is raised, so that the cave lies between the score above and the joker key below.
constexpr float kCameraHeight = 0.35f;
/// High in the cave: the tap that starts does not flap, and a first flight left to fall nears the wall ahead.
constexpr Vec2 kStart{0, 1.5f};

void BuildScene(GameStage& stage) {
  GameObject& camera = stage.camera.Object();
  camera.SetLocalY(kCameraHeight);
  const Cave cave = Cave::AddTo(stage.world);
  Character& penguin = Penguin::AddTo(stage.world, kStart);
  auto& tapToStart = kit::TapToStart::AddTo(stage.canvas, -220);
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& rules = stage.world.Add<Rules>(score, penguin, cave.leftWall, cave.rightWall, tapToStart);

  stage.AddTouchArea().Add<InputEventHandler>().PointerDowned.Add(&penguin, &Character::OnTap);
  tapToStart.Pressed.Add(&rules, &Rules::InitGameplay);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
  penguin.CharacterDied.Add(&camera, [&camera] { kit::Shake(camera, 0.2f); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::SpikeBounce,
          .name = "Spike Bounce",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/spike_bounce",
          .build = BuildScene,
          .art = {"spike_bounce/penguin", "spike_bounce/wing", "spike_bounce/spike", "spike_bounce/wall",
                  "spike_bounce/drift", "spike_bounce/peaks", "character/beanie", "character/aviator_cap",
                  "character/party_hat", "character/crown"},
          .background = Cave::kRock,
          .jokers = {.helpsInPlay = true, .continues = true},
          .rewardedObjects = {.ObjectPrizeForRewardedObjectPopupWithMoney = 250}};
}

}  // namespace zv::spike_bounce
