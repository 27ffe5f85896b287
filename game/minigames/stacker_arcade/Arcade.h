#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/stacker_arcade/StackerArcade_StackBehaviour.h"

namespace zv::stacker_arcade {

/// The arcade cabinet's screen: a board of dark cells, a plinth, and glossy cubes in a new colour each row.
struct Arcade {
  static constexpr Color kNight = Color::Hex(0x161233);
  /// The row pitch, in world units, and a cube's side, a little less.
  static constexpr float kPitch = 0.9f;
  static constexpr float kCubeSize = 0.8f;
  static constexpr int kColumns = 7;
  static constexpr int kRows = 9;
  /// Seconds from one swing column to the next, before the pace grows.
  static constexpr float kStepSeconds = 0.15f;
  static constexpr float kSpeedUp = 0.06f;

  /// The stack and its scenery; the groups appear as the stack asks for them.
  static StackerArcade_StackBehaviour& AddTo(GameStage& stage);
};

}  // namespace zv::stacker_arcade
