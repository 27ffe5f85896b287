#pragma once

#include "engine/physics/ContactEvents.h"
#include "engine/scene/Component.h"

namespace zv {

/// Relays all contacts of its object in one place: those of its body or, without one, of each of its colliders.
class CollisionDetector : public Component, public ContactEvents {
 private:
  void OnCreate() override;
  void Relay(ContactEvents& source);
};

}  // namespace zv
