/*
 * Describes the minigame to the catalogue and wires its scene: Entry hands over BuildScene, which
 * has Arena fill the stage and then ties the stage's events and the camera to the gameplay manager
 * it gets back.
 */
#include "game/minigames/dodge/Dodge.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/minigames/dodge/Arena.h"

namespace zv::dodge {
namespace {

using Rules = Dodge_GameplayManager;

void BuildScene(GameStage& stage) {
  Rules& rules = Arena::AddTo(stage);
  // InitGameplay does no more than listen for a tap, so neither the clock nor a level runs until
  // the player is ready.
  stage.game.Preparing.Add(&rules, &Rules::InitGameplay);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
  GameObject& camera = stage.camera.Object();
  // The shake comes at the loss itself, a second before the manager finishes the clock.
  rules.GameFinished.Add(&camera, [&camera] { kit::Shake(camera, 0.25f); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::Dodge,
          .name = "Dodge",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/dodge",
          .build = BuildScene,
          .art = {"dodge/ball", "dodge/block", "dodge/mine", "dodge/stud", "dodge/stud_shadow", "dodge/hazard",
                  "dodge/beach_ball", "dodge/tennis_ball", "dodge/disco_ball"},
          .background = Arena::kNight,
          .jokers = {.helpsInPlay = true, .continues = true},
          .rewardedObjects = {.HasRewardedObjects = true,
                              .ObjectPrizeForRewardedObjectPopupWithMoney = 300,
                              .RewardedObjectsShowIs2D = true,
                              .RewardedObjectSprites = {"dodge/beach_ball", "dodge/tennis_ball", "dodge/disco_ball"}}};
}

}  // namespace zv::dodge
