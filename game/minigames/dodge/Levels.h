#pragma once

#include "game/minigames/dodge/Dodge_LevelBase.h"

namespace zv::dodge {

/// How the obstacles of a level look and take part in play: the scene makes them, the levels say where they go.
struct ObstacleMakers {
  /// A block of `size` at `at`, with a kinematic body and a trigger the shape of it.
  std::function<Dodge_ObstacleController&(GameObject& level, Vec2 at, Vec2 size, Dodge_ObstacleController::Settings)>
      block;
  /// A mine at `at` that chases the ball.
  std::function<Dodge_ObstacleController&(GameObject& level, Vec2 at, Dodge_ObstacleController::Settings)> chaser;
  /// An area that its frame outlines, then fills.
  std::function<Dodge_ObstacleController&(GameObject& level, Dodge_ObstacleController::Settings)> area;
};

/// The hand-made levels, in the order in which they play, under `parent`. They grow harder along the list, which
/// comes round again after the last.
std::vector<Dodge_LevelBase*> BuildLevels(GameObject& parent, const ObstacleMakers& make, Vec2 boardHalfSize);

}  // namespace zv::dodge
