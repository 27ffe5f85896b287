#include "game/minigames/tap_on_time/Stopwatch.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// Reads the watch until its shutter closes, and counts the last second in the head.
void CountToFive(Player& player) {
  const auto& watch = player.Find<tap_on_time::TapOnTime_Timer>();
  if (!player.Hands().StepUntil([&] { return watch.CurrentTime() >= tap_on_time::Stopwatch::kShutTime; })) return;
  player.Hands().StepSeconds(std::max(1 + player.Error(0.09f), 0.0f));
  if (player.IsPlaying()) player.Hands().Tap({540, 900});
}

const Strategy kStrategy(MiniGameTypes::TapOnTime, CountToFive);

}  // namespace
}  // namespace zv::autoplay
