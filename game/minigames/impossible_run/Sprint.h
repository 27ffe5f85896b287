#pragma once

#include "game/framework/minigame/GameStage.h"
#include "game/minigames/impossible_run/ImpossibleRun_Controller.h"

namespace zv::impossible_run {

/// The tap-to-sprint race: a second runner on the same track, with its bars of stamina and speed low on the screen, its
/// distance under the score, its messages and its tutorial. All of it waits, hidden, for the controller's RestartLevel.
struct Sprint {
  static ImpossibleRun_Controller& AddTo(GameStage& stage, GameObject& world, TapInput& input);
};

}  // namespace zv::impossible_run
