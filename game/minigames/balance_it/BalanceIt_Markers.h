#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace zv::balance_it {

/// Marks a ball.
class BalanceIt_Sphere : public Component {};

/// The floor: a ball that touches it, solidly or through a trigger, has been dropped.
class BalanceIt_Trigger : public Component {
 public:
  Event<> BallDropped;

  explicit BalanceIt_Trigger(Collider& floor) {
    floor.CollisionEntered.Add(this, [this](const Collision& contact) { Heard(contact.other); });
    floor.TriggerEntered.Add(this, &BalanceIt_Trigger::Heard);
  }

 private:
  void Heard(Collider& other) {
    if (other.Object().Get<BalanceIt_Sphere>()) BallDropped.Raise();
  }
};

}  // namespace zv::balance_it
