#include "game/minigames/find_center/FindCenter_Shape.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// In screen units: how far the eye misjudges a figure's middle, and how far a tap lags behind, or runs ahead of, a
/// gliding figure for each unit a second of its speed.
constexpr float kMiddleError = 6;
constexpr float kLeadError = 0.01f;

/// Follows a gliding figure for a while, judging its speed, and pins it where it is.
void PinAFigure(Player& player) {
  player.Hands().StepSeconds(0.6);
  for (const auto* figure : player.Game().Object().GetAllInChildren<find_center::FindCenter_Shape>()) {
    if (!figure->IsMoving()) continue;
    const Vec2 seen = figure->Object().Position();
    player.React();
    if (!player.IsPlaying() || !figure->IsMoving()) return;
    const Vec2 now = figure->Object().Position();
    const float speed = glm::distance(now, seen) / player.GetSkill().reactionTime;
    const float error = kMiddleError + kLeadError * speed;
    return player.Hands().Tap(now + Vec2(player.Error(error), player.Error(error)));
  }
}

const Strategy kStrategy(MiniGameTypes::FindCenter, PinAFigure);

}  // namespace
}  // namespace zv::autoplay
