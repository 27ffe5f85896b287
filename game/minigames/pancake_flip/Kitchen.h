#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/pancake_flip/PancakeFlip_Gameplay.h"

namespace zv::pancake_flip {

/// The stove side of a warm kitchen: a counter, a pan held out over it, and a pancake.
struct Kitchen {
  static constexpr Color kWall = Color::Hex(0xFFE2A8);
  /// Where the counter top lies, which the pancake must never reach.
  static constexpr float kCounterTop = -3.7f;
  /// Builds the scene, the rules and the input, and points the camera down at the pan.
  static PancakeFlip_Gameplay& AddTo(GameStage& stage);
};

}  // namespace zv::pancake_flip
