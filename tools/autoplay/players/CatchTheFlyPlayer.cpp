#include "game/minigames/catch_the_fly/CatchTheFly_Fly.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using catch_the_fly::CatchTheFly_Fly;

/// Starts the fly with a tap on the table, then swats at it once a reaction after each look, leading it by where it is
/// heading; a careless swat lands wider of it.
void Swat(Player& player) {
  const Ref<CatchTheFly_Fly> fly = player.Find<CatchTheFly_Fly>();
  player.React();
  player.Hands().Tap(player.OnScreen(fly->Object().Position()));
  player.Hands().StepSeconds(CatchTheFly_Fly::kCatchDelay);
  while (player.IsPlaying() && fly) {
    const Vec3 seen = fly->Object().LocalPosition();
    const Vec3 heading = glm::normalize(fly->Target() - seen + Vec3(1e-4f));
    player.React();
    if (!player.IsPlaying() || !fly) return;
    // The eye follows the fly, and the hand aims a little ahead of it.
    const Vec3 lead = fly->Object().LocalPosition() + heading * (CatchTheFly_Fly::kSpeed * player.Error(0.08f));
    const Vec3 slip{player.Error(0.45f), player.Error(0.45f), 0};
    player.Hands().Tap(player.OnScreen(fly->Object().Parent()->TransformPoint(lead + slip)));
  }
}

const Strategy kStrategy(MiniGameTypes::CatchTheFly, Swat);

}  // namespace
}  // namespace zv::autoplay
