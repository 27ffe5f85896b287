/*
 * Describes the game to the catalogue and supplies its build function, which has Playroom set up
 * the stage and then ties the returned rules to the game's events for preparing and for the help.
 */
#include "game/minigames/balance_it/BalanceIt.h"

#include "game/minigames/balance_it/Playroom.h"

namespace zv::balance_it {
namespace {

using Rules = BalanceIt_Controller;

void BuildScene(GameStage& stage) {
  Rules& rules = Playroom::AddTo(stage);
  stage.game.Preparing.Add(&rules, &Rules::Init);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::BalanceIt,
          .name = "Balance It",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/balance_it",
          .build = BuildScene,
          .background = Playroom::kWall,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::balance_it
