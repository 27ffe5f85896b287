#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/spin_bouncer/SpinBouncer_PlatformController.h"

namespace zv::spin_bouncer {

/// The scenery: a ring of tiles that floats over a misty gorge, turning about a stone pillar.
struct Carousel {
  static constexpr Color kSky = Color::Hex(0x2A2F6B);
  static constexpr int kTileCount = 8;
  /// From the pillar's axis to the middle of each tile, which is where the ball bounces.
  static constexpr float kRadius = 2.1f;
  /// The tiles' top surface.
  static constexpr float kTileTop = 0;

  /// Its object turns about its local z; the first tile lies under the ball when it is not turned.
  GameObject& platform;
  std::vector<SpinBouncer_Tile*> tiles;

  static Carousel AddTo(GameObject& world);
  /// Where the ball is over the first tile at rest, in world space: the front of the ring.
  static constexpr Vec3 kBouncePoint{0, kTileTop, -kRadius};
  /// The angle of the ring at which a tile lies under the ball.
  static float TileAngle(int index) { return -360.0f * static_cast<float>(index) / kTileCount; }
};

}  // namespace zv::spin_bouncer
