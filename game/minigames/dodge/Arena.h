#pragma once

#include "engine/core/Color.h"
#include "game/minigames/dodge/Dodge_GameplayManager.h"

namespace zv {
struct GameStage;
}

namespace zv::dodge {

/// The board under a night sky: the ball, the shield, the obstacles and their levels, and a surround that hides what
/// waits beyond the board's edges.
struct Arena {
  static constexpr Color kNight = Color::Hex(0x12162B);
  /// From the board's middle, at the origin, to its edges.
  static constexpr Vec2 kHalfSize{4.6f, 5.05f};
  static constexpr float kBallRadius = 0.32f;

  static Dodge_GameplayManager& AddTo(GameStage& stage);
};

}  // namespace zv::dodge
