/*
 * Holds a collider's settings and derives from them, on demand, its geometry at the object's
 * scale, its pose in the world and its pose relative to a carrying body. The setters only store
 * values, and the next query picks them up. ScaledGeometry must run before `_geometry` is read, as
 * it alone fills that cache.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/solver/Geometry.h"
#include "engine/scene/GameObject.h"

namespace zv {

Collider& Collider::SetShape(ColliderShape shape) {
  _shape = std::move(shape);
  // An empty scale differs from every scale, so the next ScaledGeometry call builds anew.
  _geometryScale.reset();
  return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
  _center = center;
  return *this;
}

Collider& Collider::SetTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  _friction = std::max(friction, 0.0f);
  return *this;
}

Collider& Collider::SetBounce(float bounce) {
  _bounce = Clamp01(bounce);
  return *this;
}

Body* Collider::GetBody() const {
  for (const GameObject* object = &Object(); object; object = object->Parent()) {
    Body* body = object->Get<Body>();
    if (body && body->IsRunning() && body->GetSpace() == _space) return body;
  }
  return nullptr;
}

Bounds3D Collider::Bounds() const {
  const Pose pose = WorldPose();
  return ScaledGeometry() ? _geometry->Bounds(pose) : Bounds3D{pose.position, pose.position};
}

void Collider::OnEnable() {
  if (_serial == 0) _serial = Physics::Enlist(*this);
}

const std::shared_ptr<const Geometry>& Collider::ScaledGeometry() const {
  Vec3 scale = Object().WorldScale();
  // Depth means nothing to a flat shape, so a change of z scale alone rebuilds nothing.
  if (_space == Space::Flat) scale.z = 0;
  if (_geometryScale != scale) {
    _geometryScale = scale;
    const ColliderShape scaled = _shape.Scaled(scale);
    _geometry = _space == Space::Flat ? MakeFlatGeometry(scaled) : MakeSolidGeometry(scaled);
  }
  return _geometry;
}

Pose Collider::WorldPose() const { return {Object().TransformPoint(_center), Object().Rotation()}; }

// From local values only, so that the answer stays the same to the bit while the ancestor moves.
Pose Collider::PoseIn(const GameObject& ancestor) const {
  Pose pose{_center};
  for (const GameObject* object = &Object(); object != &ancestor; object = object->Parent()) {
    pose.position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * pose.position);
    pose.rotation = object->LocalRotation() * pose.rotation;
  }
  // A pose carries no scale, so the ancestor's goes in here: 5 units along x under a scale of 2
  // become 10.
  pose.position *= ancestor.WorldScale();
  return pose;
}

}  // namespace zv
