#include <cmath>

#include "engine/physics/Body.h"
#include "game/minigames/spin_bouncer/Carousel.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Controller.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using spin_bouncer::Carousel;
using spin_bouncer::SpinBouncer_Controller;
using spin_bouncer::SpinBouncer_PlatformController;

constexpr Vec2 kThumb{540, 700};
/// How far the thumb slides in a frame, in pixels, when it turns the ring a long way.
constexpr float kFingerSpeed = 24;
/// Closer than this, in degrees, the thumb stops.
constexpr float kNearEnough = 1;

/// From `from` to `to`, the shorter way round, in degrees.
float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

/// The turn, from where the ring stands, that brings the nearest tile that is there under the ball.
std::optional<float> NearestTile(const SpinBouncer_PlatformController& platform, float ringAngle) {
  std::optional<float> best;
  for (int i = 0; i < static_cast<int>(platform.Tiles().size()); ++i) {
    if (!platform.Tiles()[i]->IsActive()) continue;
    const float turn = TurnBetween(ringAngle, Carousel::TileAngle(i));
    if (!best || std::abs(turn) < std::abs(*best)) best = turn;
  }
  return best;
}

/// Holds the thumb down, and after each bounce sees which tiles are there, and slides it across to bring the nearest
/// under the ball, judging the turn a little wrong.
void Spin(Player& player) {
  const Ref<SpinBouncer_PlatformController> platform = player.Find<SpinBouncer_PlatformController>();
  const Ref<Body3D> ball = player.Find<spin_bouncer::SpinBouncer_Character>().Object().Get<Body3D>();
  player.React();
  Vec2 thumb = kThumb;
  player.Hands().Down(thumb);
  player.Hands().Step();
  float aimedAngle = platform->Object().LocalEuler().z;
  bool wasRising = false;
  while (player.IsPlaying() && platform && ball) {
    const bool isRising = ball->Velocity().y > 0;
    if (isRising && !wasRising) {
      player.React();
      if (!player.IsPlaying() || !platform) break;
      const float angle = platform->Object().LocalEuler().z;
      if (const auto turn = NearestTile(*platform, angle)) aimedAngle = angle + *turn + player.Error(11);
    }
    wasRising = isRising;
    const float left = TurnBetween(platform->Object().LocalEuler().z, aimedAngle);
    if (std::abs(left) > kNearEnough) {
      const float pixels = std::clamp(left / SpinBouncer_Controller::kSlideStepSize, -kFingerSpeed, kFingerSpeed);
      // A slide too small to count would only stop the whirr.
      thumb.x += std::abs(pixels) < SpinBouncer_Controller::kRestMovement
                     ? std::copysign(SpinBouncer_Controller::kRestMovement, pixels)
                     : pixels;
      // The thumb comes back towards the middle when it nears the screen's edge, lifting to do so.
      if (thumb.x < 100 || thumb.x > 980) {
        player.Hands().Up();
        player.Hands().Step();
        thumb = kThumb;
        player.Hands().Down(thumb);
      } else {
        player.Hands().Move(thumb);
      }
    }
    player.Hands().Step();
  }
  player.Hands().Up();
}

const Strategy kStrategy(MiniGameTypes::SpinBouncer, Spin);

}  // namespace
}  // namespace zv::autoplay
