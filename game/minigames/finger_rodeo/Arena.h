#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/finger_rodeo/FingerRodeo_GameplayManager.h"

namespace zv::finger_rodeo {

/// A sandy rodeo ring seen from above, fenced with rails, and a leather saddle badge that bucks about in it.
struct Arena {
  static constexpr Color kSand = Color::Hex(0xE9C48A);
  /// The circle's radius, which its collider shares.
  static constexpr float kCircleRadius = 1.05f;
  /// Builds the scene, the circle and the rules.
  static FingerRodeo_GameplayManager& AddTo(GameStage& stage);
};

}  // namespace zv::finger_rodeo
