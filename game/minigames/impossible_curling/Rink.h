#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/impossible_curling/ImpossibleCurling_GameplayManager.h"

namespace zv::impossible_curling {

/// A sheet of ice under the lights of an indoor rink, seen from behind the thrower: a granite stone at the near end,
/// and the target's rings with a flag somewhere down the sheet, before the boards at its far end.
struct Rink {
  static constexpr Color kNight = Color::Hex(0x1B2547);
  static constexpr float kStoneRadius = 0.45f;
  /// The target's range along the sheet, from the stone's start.
  static constexpr float kTargetMinX = 12;
  static constexpr float kTargetMaxX = 21;
  /// Where the stone's middle meets the end boards.
  static constexpr float kBoardsX = 25.5f;
  /// About how far a full bar sends the stone, were there no boards.
  static constexpr float kFullBarReach = 30;
  /// The stone's drag: how soon the ice takes its speed.
  static constexpr float kDrag = 1.2f;
  static constexpr float kStoneMass = 20;
  /// Builds the scene, the rules and the input.
  static ImpossibleCurling_GameplayManager& AddTo(GameStage& stage);
};

}  // namespace zv::impossible_curling
