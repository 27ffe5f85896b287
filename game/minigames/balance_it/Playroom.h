#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/balance_it/BalanceIt_Controller.h"

namespace zv::balance_it {

/// A sunny playroom: a wooden tray held out over a rug, and bright toy balls that hang above it and drop.
struct Playroom {
  static constexpr Color kWall = Color::Hex(0xFFE3B8);
  /// The floor's top, below the tray, which a ball must never reach.
  static constexpr float kFloorY = -4.6f;
  /// Builds the scene, the rules and the input, and points the camera down at the tray.
  static BalanceIt_Controller& AddTo(GameStage& stage);
};

}  // namespace zv::balance_it
