/*
 * Describes the game to the catalogue and, when a stage is built, hooks the rules to that stage's
 * preparation and joker signals.
 */
#include "game/minigames/finger_rodeo/FingerRodeo.h"

#include "game/minigames/finger_rodeo/Arena.h"

namespace zv::finger_rodeo {
namespace {

using Rules = FingerRodeo_GameplayManager;

void BuildScene(GameStage& stage) {
  Rules& rules = Arena::AddTo(stage);
  stage.game.Preparing.Add(&rules, &Rules::InitGameplay);
  // One handler serves both jokers declared below; its flag tells the help in play from the
  // continue.
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::FingerRodeo,
          .name = "Finger Rodeo",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/finger_rodeo",
          .build = BuildScene,
          .art = {"ui/hand"},
          .background = Arena::kSand,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::finger_rodeo
