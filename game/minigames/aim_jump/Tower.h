#pragma once

#include "engine/core/Color.h"
#include "game/minigames/aim_jump/Ground.h"

namespace zv::aim_jump {

/// The place: a tall wall of candy-coloured ledges, with the ground at its foot.
struct Tower {
  static constexpr Vec3 kPlatformSize{1.3f, 0.34f, 1};
  /// The plane behind the ledges, which takes their shadows.
  static constexpr float kWallZ = 0.62f;
  static constexpr float kGroundTop = -2.7f;
  /// From the middle of the view to the side edges, where the character comes round.
  static constexpr float kSideX = 3.9f;
  static constexpr float kEdgeHalfWidth = 0.2f;
  static constexpr Color kLedgeShadow{0.08f, 0.04f, 0.2f, 0.26f};

  /// The wall and the ground. `height` is how far up the wall goes.
  static Ground& AddTo(GameObject& world, float height);
  /// One ledge with its trigger on top; the template of the platform spawner.
  static GameObject& AddPlatform(GameObject& parent, Vec3 localPosition, int index);
  /// The side edges and the border below the view, on the camera's rig; `viewHalfHeight` is in world units.
  static void AddEdges(GameObject& rig, float viewHalfHeight);
};

}  // namespace zv::aim_jump
