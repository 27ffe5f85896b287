#pragma once

#include "game/minigames/rocket_twist/RocketTwist_Arrow.h"

namespace zv::rocket_twist {

/// The rocket: white with a red nose and fins, a porthole, and a flame that trails as it turns.
struct Rocket {
  /// Full turns a second at the start.
  static constexpr float kStartSpeed = 0.4f;
  /// Of its collider, which is a little smaller than it looks, so that a graze is forgiven.
  static constexpr Vec3 kHitBox{0.5f, 1.25f, 0.8f};

  static RocketTwist_Arrow& AddTo(GameObject& controller, kit::CameraRig& rig, float backZ);
  /// The ring of frost that the help puts about the rocket, hidden.
  static GameObject& AddJoker(GameObject& controller);
};

}  // namespace zv::rocket_twist
