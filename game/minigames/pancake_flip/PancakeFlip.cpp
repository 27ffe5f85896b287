/*
 * Offers the game to the catalogue as one entry with two scene builders. Both take their scene and
 * rules from Kitchen and then tie stage events to rule methods, so solo and versus play share the
 * same pan, pancake and scoring; versus also handles the end of each run.
 */
#include "game/minigames/pancake_flip/PancakeFlip.h"

#include "game/minigames/pancake_flip/Kitchen.h"

namespace zv::pancake_flip {
namespace {

using Rules = PancakeFlip_Gameplay;

void BuildScene(GameStage& stage) {
  Rules& rules = Kitchen::AddTo(stage);
  stage.game.Preparing.Add(&rules, &Rules::InitGameplay);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
}

/// One run a round. A dropped pancake lies still until the next round puts it back, and the joker only ever helps.
void BuildVersusScene(GameStage& stage) {
  Rules& rules = Kitchen::AddTo(stage);
  const Rules::Parts& parts = rules.GetParts();
  stage.game.Preparing.Add(&rules, &Rules::InitGameplay);
  // A round calls ResetGame and not InitGameplay, which would hook the pan to the finger a second
  // time.
  stage.game.NextRoundStarted.Add(&rules, &Rules::ResetGame);
  // The flag is dropped, so a joker here always enlarges the pan and never reaches the branch that
  // puts the pancake back.
  stage.game.JokerUsed.Add(&rules, [&rules](bool) { rules.JokerClicked(false); });
  rules.Stopped.Add(&rules, [&parts] {
    parts.cake.FreezeLater();
    parts.pan.Reset();
  });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::FlipPancake,
          .name = "Flip Pancake",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/pancake_flip",
          .build = BuildScene,
          .background = Kitchen::kWall,
          .jokers = {.helpsInPlay = true, .continues = true},
          .versus = VersusRules{.build = BuildVersusScene,
                                .rivalActivity = "flipping",
                                .rivalRange = VersusRules::RivalRange{.min = 3, .max = 10}}};
}

}  // namespace zv::pancake_flip
