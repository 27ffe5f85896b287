#include "game/minigames/impossible_curling/ImpossibleCurling.h"

#include "game/minigames/impossible_curling/Rink.h"

namespace zv::impossible_curling {
namespace {

using Rules = ImpossibleCurling_GameplayManager;

void BuildScene(GameStage& stage) {
  Rules& rules = Rink::AddTo(stage);
  stage.game.Started.Add(&rules, &Rules::InitGameplay);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
}

}  // namespace

// One throw, and no continue: there would be nothing to go on with.
GameEntry Entry() {
  return {.type = MiniGameTypes::ImpossibleCurling,
          .name = "Impossible Curling",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/impossible_curling",
          .build = BuildScene,
          .background = Rink::kNight,
          .jokers = {.helpsInPlay = true, .continues = false}};
}

}  // namespace zv::impossible_curling
