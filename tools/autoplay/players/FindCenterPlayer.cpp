#include "game/minigames/find_center/FindCenter_Shape.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// The eye follows a gliding figure, so the reaction time costs nothing; judging its middle and the finger do.
void PinAFigure(Player& player) {
  player.Hands().StepSeconds(0.8);
  for (const auto* figure : player.Game().Object().GetAllInChildren<find_center::FindCenter_Shape>()) {
    if (!figure->IsMoving()) continue;
    return player.Hands().Tap(Vec2(figure->Object().Position()) + Vec2(player.Error(8), player.Error(8)));
  }
}

const Strategy kStrategy(MiniGameTypes::FindCenter, PinAFigure);

}  // namespace
}  // namespace zv::autoplay
