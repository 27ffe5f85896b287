#pragma once

#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"

namespace zv::spin_bouncer {

/// The bouncing ball, a beach ball with a shadow on the ring, and its anchor over the ring's front.
struct Ball {
  /// Of the ball at its scale in play.
  static constexpr float kRadius = 0.4f;
  static constexpr float kGravityScale = 2.8f;
  /// The speed of a bounce, per unit of mass: tuned by playing, so that a bounce lasts about two thirds of a second.
  static constexpr float kHeight = 9.4f;

  /// The anchor is placed so that the ball's local judging height puts its bottom on the tiles.
  static SpinBouncer_Character& AddTo(GameObject& world, SpinBouncer_PlatformController& platform);
};

}  // namespace zv::spin_bouncer
