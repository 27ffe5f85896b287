#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kButton{540, 800};

/// Drums on the button as fast as the hand goes; a careless player's hand is slower and wanders.
void Drum(Player& player) {
  player.Hands().Tap(kButton + Vec2(player.Error(30), player.Error(30)));
  const float pause = 0.06f + 0.3f * player.GetSkill().reactionTime + std::abs(player.Error(0.01f));
  player.Hands().StepSeconds(pause);
}

const Strategy kStrategy(MiniGameTypes::TapTap, Drum);

}  // namespace
}  // namespace zv::autoplay
