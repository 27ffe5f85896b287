#pragma once

#include "engine/core/Color.h"
#include "game/kit/CameraRig.h"
#include "game/minigames/spinning_firework/SpinningFirework_Firework.h"

namespace zv::spinning_firework {

/// The night sky over a town, the pinwheels that spin in it, and the firework rocket that hops between them.
struct Night {
  static constexpr Color kSky = Color::Hex(0x1A1F4A);
  /// Of a pinwheel at a scale of one, and where on its rim the rocket rests.
  static constexpr float kTargetRadius = 1.3f;
  static constexpr float kMountRadius = 1.5f;
  /// The plane of play, and the backdrop behind it.
  static constexpr float kBackZ = 1.2f;

  /// The sky behind everything, on the camera, which shows `viewHalfSize` about its middle.
  static void AddSky(GameObject& camera, Vec2 viewHalfSize);
  /// A pinwheel, unturned and unscaled, at `at` in the world.
  static SpinningFirework_RotatingTargets& AddTarget(GameObject& parent, Vec3 at);
  /// The rocket, resting on `target`'s rim.
  static SpinningFirework_Firework& AddRocket(SpinningFirework_RotatingTargets& target, GameObject& flightParent,
                                              InputEventHandler& input);
};

}  // namespace zv::spinning_firework
