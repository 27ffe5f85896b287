#pragma once

#include "game/minigames/aim_jump/AimJump_Character.h"
#include "game/minigames/aim_jump/AimJump_Eye.h"
#include "game/minigames/aim_jump/AimJump_JellyMesh.h"

namespace zv::aim_jump {

/// The character: a one-eyed jelly drop.
struct Jelly {
  static constexpr float kHalfWidth = 0.44f;
  static constexpr float kHalfHeight = 0.4f;
  static constexpr float kGravityScale = 0.8f;
  static constexpr Color kColor = Color::Hex(0x5CCBF2);

  struct Parts {
    AimJump_Character& character;
    Body3D& body;
    AimJump_JellyMesh& jellyMesh;
    AimJump_Eye& eye;
  };

  /// The jelly is still until the first touch; `rig` carries the camera.
  static Parts AddTo(GameObject& world, GameAdapter& game, GameObject& rig, Vec3 at);
};

}  // namespace zv::aim_jump
