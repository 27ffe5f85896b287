#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/CameraRig.h"
#include "game/minigames/stack_move/Stack_MoveCharacterController.h"

namespace zv::stack_move {

/// A canyon at dusk: rock pillars with grassy tops stand before its back wall, cubes stack under a little walker, and
/// the camera glides along after it.
struct Canyon {
  static constexpr Color kDusk = Color::Hex(0x1A1A3F);
  /// The pillars' tops, on which the walker stands.
  static constexpr float kGroundTop = 0;
  /// The plane on which every shadow falls.
  static constexpr float kBackWallZ = 2.4f;

  /// The camera's rig, with the back wall and the mist below travelling with it.
  static kit::CameraRig& AddCamera(GameStage& stage);
  /// The cube, the hint tile and the one-cell pillar.
  static Stack_MoveCharacterController::Templates Templates();
  /// The first pillar, under the walker's start.
  static void AddFirstGround(GameObject& groundParent, const Stack_MoveCharacterController::Templates& templates);
  /// The walker itself, standing at the origin's end cell; the rules go on it.
  static GameObject& AddWalker(GameObject& play, float restY);
};

}  // namespace zv::stack_move
