#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace zv::spinning_firework {

/// A target that spins about the world's z axis. Its circle collider is where the rocket arrives, and its first child
/// is where the rocket rests on it.
class SpinningFirework_RotatingTargets : public Component {
 public:
  explicit SpinningFirework_RotatingTargets(Collider2D& collider) : _collider(collider) {}

  /// Spins at `speed` turns a second, from where it stands, for good.
  void Initialize(float speed) {
    Tween::Cancel(Object());
    Tween::RotateBy(Object(), kForward, 360, 1 / speed).Loop();
  }

  Collider2D& Collider() const { return _collider; }
  GameObject& Mount() const { return *Object().Children().front(); }

 private:
  Collider2D& _collider;
};

}  // namespace zv::spinning_firework
