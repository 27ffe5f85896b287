#pragma once

#include "engine/core/Color.h"
#include "game/minigames/spike_bounce/SpikeBounce_WallManager.h"

namespace zv::spike_bounce {

/// The ice cave, about the origin: two walls, and fixed spikes along the floor and the ceiling.
struct Cave {
  static constexpr Color kRock = Color::Hex(0x123A5C);
  /// From the middle to the faces of the walls, and to the floor and the ceiling.
  static constexpr Vec2 kHalfSize{4.3f, 5.0f};
  /// How far a spike sticks out.
  static constexpr float kSpikeLength = 0.6f;

  static Cave AddTo(GameObject& parent);

  SpikeBounce_WallManager& leftWall;
  SpikeBounce_WallManager& rightWall;
};

}  // namespace zv::spike_bounce
