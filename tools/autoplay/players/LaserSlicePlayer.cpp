#include "game/minigames/laser_slice/LaserSlice_Controller.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using laser_slice::LaserSlice_Controller;

constexpr Vec2 kThumb{540, 700};
constexpr float kFrame = Harness::kFrameSeconds;
/// How far inside the bar's end a steady hand aims, as a share of the laser's speed.
constexpr float kMarginSeconds = 0.07f;

/// Seconds until the sweep, going from `x` at `velocity` and turning at its ends, reaches `target`.
float TimeTo(float x, float velocity, float clampX, float target) {
  float time = 0;
  for (; time < 10; time += kFrame / 4) {
    const float next = x + velocity * kFrame / 4;
    if ((x - target) * (next - target) <= 0) return time;
    if (std::abs(next) > clampX) velocity = -velocity;
    x = std::clamp(next, -clampX, clampX);
  }
  return time;
}

/// Watches the laser sweep, and shoots when it comes over the bar just inside the end that it is heading for, taking
/// off as thin a slice as the hand's steadiness allows; on a bar too short for that, through the middle.
void Cut(Player& player) {
  const Ref<LaserSlice_Controller> rules = player.Find<LaserSlice_Controller>();
  const auto isReady = [&] { return !player.IsPlaying() || !rules || rules->InputAvailable(); };
  if (!player.Hands().StepUntil(isReady) || !player.IsPlaying() || !rules) return;
  player.React();
  if (!rules || !rules->InputAvailable()) return;
  const GameObject& laser = rules->Slicer().Object();
  const float from = laser.LocalPosition().x;
  player.Hands().Step();
  if (!rules || !rules->InputAvailable()) return;
  const float x = laser.LocalPosition().x;
  const float velocity = (x - from) / kFrame;
  const auto& settings = rules->Slicer().GetSettings();
  const float margin = kMarginSeconds * settings.speed * player.GetSkill().sloppiness;
  const float end = velocity > 0 ? rules->SlicableMax() : rules->SlicableMin();
  const float target = rules->SlicableMax() > margin ? end - glm::sign(velocity) * margin : 0;
  const float wait = TimeTo(x, velocity, settings.clampX, target);
  player.Hands().StepSeconds(std::max(wait + player.Error(0.03f), 0.0f));
  if (player.IsPlaying()) player.Hands().Tap(kThumb);
}

const Strategy kStrategy(MiniGameTypes::LaserSlice, Cut);

}  // namespace
}  // namespace zv::autoplay
