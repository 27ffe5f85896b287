#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace zv::aim_jump {

/// The grass at the foot of the tower. It holds the jelly until its first jump and then sinks away, so that from then
/// on a fall from anywhere goes out at the bottom of the view, with nothing to rest on out of sight.
class Ground : public Component {
 public:
  explicit Ground(Collider& solid) : _solid(solid), _home(Object().LocalPosition()) {}

  void GiveWay();
  /// Back under the start, for a continue with nothing scored.
  void Restore();

 private:
  Collider& _solid;
  Vec3 _home;
};

}  // namespace zv::aim_jump
