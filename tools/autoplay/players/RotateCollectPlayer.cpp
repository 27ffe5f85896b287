#include "game/minigames/rotate_collect/RotateCollect_Spawner.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using rotate_collect::RotateCollect_CircleParent;
using rotate_collect::RotateCollect_Object;
using rotate_collect::RotateCollect_Spawner;

constexpr Vec2 kThumb{540, 700};
/// The chance of a lapse at each orb, at the first pace, for a careful player; it grows as the orbs come faster.
constexpr float kLapse = 0.02f;

/// The orb that reaches the wheel next: the lowest of those still on their way.
const RotateCollect_Object* Next(const RotateCollect_Spawner& spawner) {
  const RotateCollect_Object* next = nullptr;
  for (const auto* orb : spawner.ObjectsParent().GetAllInChildren<RotateCollect_Object>()) {
    if (!orb->IsClosing() && (!next || orb->Object().LocalPosition().y < next->Object().LocalPosition().y)) {
      next = orb;
    }
  }
  return next;
}

/// Watches the next orb and turns the wheel when the wrong colour faces it, once a reaction after seeing it. Now and
/// then, more often as the pace rises and more often when careless, the player misreads an orb.
void Turn(Player& player) {
  player.React();
  player.Hands().Tap(kThumb);
  const Ref<RotateCollect_Spawner> spawner = player.Find<RotateCollect_Spawner>();
  const Ref<RotateCollect_CircleParent> wheel = player.Find<RotateCollect_CircleParent>();
  Ref<const RotateCollect_Object> judged;
  bool misread = false;
  while (player.IsPlaying() && spawner && !spawner->HasEnded()) {
    const RotateCollect_Object* next = Next(*spawner);
    if (next && next != judged.Get()) {
      judged = next;
      const float lapse = kLapse * player.GetSkill().sloppiness * 3 / spawner->TimeBetweenObjects();
      misread = player.Dice().Value() < lapse;
      player.React();
      continue;
    }
    const bool facing = wheel->IsRotating() ? !wheel->isColorFirst : wheel->isColorFirst;
    if (judged && (facing != judged->isFirstColor) != misread && !wheel->IsRotating()) player.Hands().Tap(kThumb);
    player.Hands().Step();
  }
}

const Strategy kStrategy(MiniGameTypes::RotateCollect, Turn);

}  // namespace
}  // namespace zv::autoplay
