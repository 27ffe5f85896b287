#include "game/minigames/tap_on_time/Stopwatch.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// Reads the watch until its shutter closes, and counts the last second in the head.
void CountToFive(Player& player) {
  // The run may be left while the player waits.
  const Ref<tap_on_time::TapOnTime_Timer> watch = player.Find<tap_on_time::TapOnTime_Timer>();
  const auto isShut = [&] { return !watch || watch->CurrentTime() >= tap_on_time::Stopwatch::kShutTime; };
  if (!player.Hands().StepUntil(isShut) || !watch) return;
  player.Hands().StepSeconds(std::max(1 + player.Error(0.09f), 0.0f));
  if (player.IsPlaying()) player.Hands().Tap({540, 900});
}

const Strategy kStrategy(MiniGameTypes::TapOnTime, CountToFive);

}  // namespace
}  // namespace zv::autoplay
