#include "game/kit/LiveSeconds.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kTrack{540, 1300};

/// Starts the lights and taps once they are green, but now and then guesses the moment and jumps the start: a careless
/// player more often.
void WaitForGreen(Player& player) {
  const Ref<kit::LiveSeconds> clock = player.Find<kit::LiveSeconds>();
  player.React();
  player.Hands().Tap(kTrack);
  const float anticipation = player.Error(0.12f) - 0.2f;
  const auto isDue = [&] {
    return !clock || clock->HasBegun() || (anticipation > 0 && clock->IsRunning() && clock->Value() > -anticipation);
  };
  if (!player.Hands().StepUntil(isDue) || !clock) return;
  if (clock->HasBegun()) player.React();
  if (player.IsPlaying()) player.Hands().Tap(kTrack);
  player.Hands().StepUntil([&] { return !player.IsPlaying(); });
}

const Strategy kStrategy(MiniGameTypes::GreenLight, WaitForGreen);

}  // namespace
}  // namespace zv::autoplay
