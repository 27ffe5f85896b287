#include "game/minigames/air_catch/AirCatch_TargetController.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using air_catch::AirCatch_Target;
using air_catch::AirCatch_TargetController;

constexpr Vec2 kRest{540, 900};

/// Seconds that the hand takes from where it rests to a place of the screen, on top of the reaction.
float Reach(Vec2 to) { return 0.08f + 0.0003f * glm::distance(kRest, to); }

/// Taps the lowest bomb, the next to land, and reaches there first: the farther, the longer it takes.
void Defuse(Player& player) {
  player.React();
  const Ref<AirCatch_TargetController> spawner = player.Find<AirCatch_TargetController>();
  const AirCatch_Target* lowest = nullptr;
  for (const AirCatch_Target* bomb : spawner->Targets) {
    if (!lowest || bomb->Object().Position().y < lowest->Object().Position().y) lowest = bomb;
  }
  if (!lowest) return;
  const Ref<const AirCatch_Target> aimedAt = lowest;
  player.Hands().StepSeconds(Reach(lowest->Object().Position()));
  if (!aimedAt || !player.IsPlaying()) return;
  player.Hands().Tap(Vec2(aimedAt->Object().Position()) + Vec2(player.Error(22), player.Error(22)));
}

const Strategy kStrategy(MiniGameTypes::AirCatch, Defuse);

}  // namespace
}  // namespace zv::autoplay
