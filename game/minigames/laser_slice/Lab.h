#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/GameStage.h"
#include "game/minigames/laser_slice/LaserSlice_Controller.h"

namespace zv::laser_slice {

/// A jeweller's laser bench: a gold bar held on a post before a tiled wall, and the laser on a rail above it.
struct Lab {
  static constexpr Color kWall = Color::Hex(0x141A36);
  /// The bar's width at the start, and how fast and how far the laser sweeps, in the bench's units.
  static constexpr float kStartWidth = 1.4f;
  static constexpr LaserSlice_Slicer::Settings kLaser{.speed = 1.1f, .clampX = 1.05f};
  /// The bench, where the bar lies, and the laser's rail above it.
  static constexpr float kBarY = -1.3f;
  static constexpr float kRailY = 0.3f;

  /// The scenery and the laser; the rules make the bars.
  static LaserSlice_Controller& AddTo(GameStage& stage);
};

}  // namespace zv::laser_slice
