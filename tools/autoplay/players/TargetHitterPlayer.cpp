#include "game/minigames/target_hitter/TargetHitter_Target.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using target_hitter::TargetHitter_Target;

constexpr Vec2 kMiddle{540, 960};

/// The live target that has grown the most, which is the first to be lost.
TargetHitter_Target* MostUrgent(const Player& player) {
  TargetHitter_Target* urgent = nullptr;
  for (auto* target : player.Game().Object().GetAllInChildren<TargetHitter_Target>()) {
    if (!target->GetButton().IsInteractable()) continue;
    if (!urgent || target->Object().LocalScale().x > urgent->Object().LocalScale().x) urgent = target;
  }
  return urgent;
}

/// Goes for the target nearest to growing out, one look and one tap at a time; a careless hand often lands beside a
/// small target and loses the time. With nothing to hit, taps the range, which starts the game.
void Hit(Player& player) {
  player.React();
  const Ref<TargetHitter_Target> target = MostUrgent(player);
  if (!player.IsPlaying()) return;
  if (!target) {
    player.Hands().Tap(kMiddle);
    player.Hands().StepSeconds(0.2);
    return;
  }
  const Vec2 aim = target->Object().Position();
  player.Hands().Tap(aim + Vec2(player.Error(22), player.Error(22)));
}

const Strategy kStrategy(MiniGameTypes::TargetHitter, Hit);

}  // namespace
}  // namespace zv::autoplay
