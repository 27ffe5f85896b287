#include "game/minigames/spinning_firework/Night.h"
#include "game/minigames/spinning_firework/SpinningFirework_GameplayManager.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using spinning_firework::SpinningFirework_Firework;
using spinning_firework::SpinningFirework_GameplayManager;

constexpr float kFrame = Harness::kFrameSeconds;
constexpr Vec2 kThumb{540, 800};
/// A careful player's slip, in seconds.
constexpr float kTimingError = 0.035f;

/// How far from the next target's middle the rocket would pass, were it to fly off `seconds` from now, with its
/// target turning at `turnRate` degrees a second.
float Miss(const SpinningFirework_GameplayManager& rules, const SpinningFirework_Firework& rocket, float turnRate,
           float seconds) {
  const GameObject& base = rules.Current().Object();
  const float turn = turnRate * seconds;
  const Quat later = AngleAxis(turn, kForward) * rocket.Object().Rotation();
  const Vec2 center{base.Position()};
  const Vec2 from = center + Vec2(AngleAxis(turn, kForward) * (rocket.Object().Position() - base.Position()));
  const Vec2 way{later * kUp};
  const Vec2 toTarget = Vec2(rules.Next().Object().Position()) - from;
  if (glm::dot(toTarget, way) <= 0) return 1e9f;
  return std::abs(way.x * toTarget.y - way.y * toTarget.x);
}

float Heading(const GameObject& rocket) {
  const Vec3 way = rocket.Rotation() * kUp;
  return std::atan2(-way.x, way.y) * kRadiansToDegrees;
}

/// Watches the rocket come round, judges how fast it turns, and taps a reaction time before it points straight at
/// the next target.
void Aim(Player& player) {
  const Ref<SpinningFirework_GameplayManager> rules = player.Find<SpinningFirework_GameplayManager>();
  const Ref<SpinningFirework_Firework> rocket = player.Find<SpinningFirework_Firework>();
  const float lead = player.GetSkill().reactionTime;
  std::optional<float> tapIn;
  float lastMiss = 1e9f;
  float lastHeading = Heading(rocket->Object());
  while (player.IsPlaying() && rules && rocket) {
    const float heading = Heading(rocket->Object());
    const float turnRate = std::remainder(heading - std::exchange(lastHeading, heading), 360.0f) / kFrame;
    if (tapIn && (*tapIn -= kFrame) <= 0) {
      player.Hands().Down(kThumb);
      player.Hands().Up();
      tapIn.reset();
      lastMiss = 1e9f;
    } else if (!tapIn && !rocket->IsMoving()) {
      // The miss a reaction time from now shrinks as the rocket comes round; once it grows again, that was the moment.
      const float miss = Miss(*rules, *rocket, turnRate, lead);
      if (miss > lastMiss && lastMiss < 0.3f) tapIn = std::max(lead - kFrame + player.Error(kTimingError), 0.0f);
      lastMiss = miss;
    }
    player.Hands().Step();
  }
}

const Strategy kStrategy(MiniGameTypes::SpinningFirework, Aim);

}  // namespace
}  // namespace zv::autoplay
