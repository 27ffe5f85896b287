#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/minigames/rocket_twist/RocketTwist_Controller.h"

namespace zv::rocket_twist {

/// The launch tower's shaft that the rocket climbs: its pad, its walls and back wall, which travel with the camera,
/// and the kinds of obstacle stacked up it.
struct Shaft {
  static constexpr Color kNight = Color::Hex(0x151B3D);
  /// The plane in which the rocket and the obstacles move.
  static constexpr float kPlayZ = RocketTwist_Arrow::kStart.z;
  /// From the middle to the inner face of a wall.
  static constexpr float kHalfWidth = 4.4f;
  static constexpr float kBarThickness = 0.5f;
  /// Of the gap in a gate.
  static constexpr float kGapWidth = 2.8f;

  /// The pad under the rocket's start, which crashes a dash down.
  static void AddPad(GameObject& controller);
  /// The walls, the back wall and the edge under the view, on the camera's rig, whose camera shows `viewHalfHeight`
  /// above and below its middle, `cameraLead` above the rig.
  static void AddToRig(GameObject& rig, float viewHalfHeight, float cameraLead);
  /// A fixed gate, a gate that slides, and gates with the gap to one side: the first two are the easy ones.
  static std::vector<ObstacleTemplate> Obstacles();
};

}  // namespace zv::rocket_twist
