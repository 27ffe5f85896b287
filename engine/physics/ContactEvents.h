#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace zv {

class Collider;

/// Two solid colliders touching, as one of them sees it. At an exit, the point and the normal are the last known.
struct Collision {
  Collider& own;
  Collider& other;
  Vec3 point;
  Vec3 normal;  ///< Away from the other collider: up, for something that lands on a floor.
};

/// What a collider meets; a body raises them too, for all of its colliders. They come after each physics step, pair by
/// pair in the order in which the colliders began to run, and a listener may destroy anything.
///
/// A collision needs a dynamic body on one side. A trigger needs a body of any kind on one side, and both sides hear
/// of it. Stayed follows Entered in each later step. A collider that is destroyed leaves without an Exited.
struct ContactEvents {
  Event<Collider&> TriggerEntered;
  Event<Collider&> TriggerStayed;
  Event<Collider&> TriggerExited;
  Event<const Collision&> CollisionEntered;
  Event<const Collision&> CollisionStayed;
  Event<const Collision&> CollisionExited;
};

}  // namespace zv
