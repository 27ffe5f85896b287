#include "game/minigames/impossible_curling/ImpossibleCurling_GameplayManager.h"
#include "game/minigames/impossible_curling/Rink.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using namespace impossible_curling;

/// How far off a careful eye judges the target's distance, in world units, and how far off a careful hand lets go, in
/// seconds.
constexpr float kMisjudgement = 0.3f;
constexpr float kMistiming = 0.03f;
constexpr float kBarSpeed = 0.9f;
constexpr float kFrame = Harness::kFrameSeconds;

/// Judges the power that the distance wants, holds, and lets go as the rising bar comes to it.
void Throw(Player& player) {
  const auto& rules = player.Find<ImpossibleCurling_GameplayManager>();
  const auto& stone = player.Find<ImpossibleCurling_CurlingStoneController>();
  player.React();
  if (!player.IsPlaying() || stone.HasThrown()) return;
  const float wanted = std::clamp((rules.Distance() + player.Error(kMisjudgement)) / Rink::kFullBarReach, 0.05f, 0.95f);
  const float slip = player.Error(kMistiming) * kBarSpeed;
  player.Hands().Down({540, 1100});
  player.Hands().Step();
  float last = stone.BarFillAmount();
  for (double held = 0; player.IsPlaying() && held < 10; held += kFrame) {
    const float fill = stone.BarFillAmount();
    const bool isRising = fill > last;
    last = fill;
    if (isRising && fill + kBarSpeed * kFrame / 2 >= wanted + slip) break;
    player.Hands().Step();
  }
  player.Hands().Up();
  player.Hands().Step();
  while (player.IsPlaying()) player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::ImpossibleCurling, Throw);

}  // namespace
}  // namespace zv::autoplay
