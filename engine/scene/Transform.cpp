/*
 * Stores placement relative to the parent and works out the world values only when they are read.
 * Setters mark the object and everything below it stale; LocalToWorld then refreshes matrix,
 * rotation and scale together, ancestors first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace zv {

void Transform::SetLocalPosition(Vec3 position) {
  _position = position;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  // LocalToWorld adds the origin, so it comes off here: under an unturned, unscaled parent at x
  // 10, with origin x 2, world x 15 gives 15 - 10 - 2 = 3.
  SetLocalPosition((_parent ? _parent->InverseTransformPoint(position) : position) - Vec3(_origin, 0));
}

void Transform::SetLocalRotation(Quat rotation) {
  // Conjugates serve as inverses here, which holds only for unit length.
  _rotation = glm::normalize(rotation);
  Invalidate();
}

Quat Transform::Rotation() const {
  // Called for its side effect of refreshing _worldRotation.
  LocalToWorld();
  return _worldRotation;
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
  _scale = scale;
  Invalidate();
}

Vec3 Transform::WorldScale() const {
  LocalToWorld();
  return _worldScale;
}

void Transform::SetOrigin(Vec2 origin) {
  // Setting the same origin again leaves the placement stamp alone.
  if (origin == _origin) return;
  _origin = origin;
  Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
  if (_isStale) {
    Mat4 local = glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(_position + Vec3(_origin, 0), 1);
    // Must precede the next two lines: this call refreshes the parent's rotation and scale, which
    // they read directly.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _rotation : _rotation;
    _worldScale = _parent ? _parent->_worldScale * _scale : _scale;
    _isStale = false;
  }
  return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes LocalToWorld in reverse: move, turn, then scale. Unturned at x 10 with scale 2, x 16
  // gives 3.
  Vec3 local = glm::conjugate(_rotation) * (inParent - _position - Vec3(_origin, 0));
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
  return local;
}

void Transform::Invalidate() {
  if (_isStale) return;  // Then so is everything below.
  _isStale = true;
  // Only a matrix that has been worked out, and so may have been read, goes stale: each change after a reading counts.
  ++_placements;
  for (Transform* child : _children) child->Invalidate();
}

}  // namespace zv
