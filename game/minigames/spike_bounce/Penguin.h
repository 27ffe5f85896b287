#pragma once

#include "game/minigames/spike_bounce/SpikeBounce_CharacterController.h"

namespace zv::spike_bounce {

/// The character: a round penguin that is sure it can fly.
struct Penguin {
  static constexpr float kRadius = 0.42f;
  static constexpr float kGravityScale = 1.2f;
  /// Upwards, just after a tap.
  static constexpr float kFlapSpeed = 4.6f;
  static constexpr float kFlightSpeed = 3.6f;

  static SpikeBounce_CharacterController& AddTo(GameObject& cave, Vec2 at);
};

}  // namespace zv::spike_bounce
