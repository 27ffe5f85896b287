/*
 * On creation the detector subscribes to its sources and raises each of their contacts again as
 * its own event of the same kind.
 */
#include "game/input/CollisionDetector.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace zv {

void CollisionDetector::OnCreate() {
  // A body ends the search, so colliders beside it are not subscribed to as well.
  if (Body* body = Object().Get<Body>()) return Relay(*body);
  for (const auto& component : Object().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) Relay(*collider);
  }
}

void CollisionDetector::Relay(ContactEvents& source) {
  using Events = ContactEvents;
  // The pointer to member picks the same event on both sides, the source's to listen to and this
  // object's to raise.
  for (const auto event : {&Events::TriggerEntered, &Events::TriggerStayed, &Events::TriggerExited}) {
    (source.*event).Add(this, [this, event](Collider& other) { (this->*event).Raise(other); });
  }
  for (const auto event : {&Events::CollisionEntered, &Events::CollisionStayed, &Events::CollisionExited}) {
    (source.*event).Add(this, [this, event](const Collision& collision) { (this->*event).Raise(collision); });
  }
}

}  // namespace zv
