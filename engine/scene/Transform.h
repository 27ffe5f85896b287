#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace zv {

class GameObject;

/// An object's place: its position, rotation and scale, relative to its parent ("Local") or to the world. Under a
/// canvas, the world is the screen.
class Transform {
 public:
  GameObject* Parent() const { return _parent; }
  /// In drawing order. Creating, moving or destroying a child changes the list, so copy it to do that in a loop.
  const std::vector<GameObject*>& Children() const { return _children; }

  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
  void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);

  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }

  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;

  /// The point of the parent from which LocalPosition counts. Interface layout keeps it at the object's anchor, which
  /// leaves LocalPosition free for tweens.
  Vec2 Origin() const { return _origin; }
  void SetOrigin(Vec2 origin);

  const Mat4& LocalToWorld() const;
  /// Taken along with LocalToWorld, it changes whenever that may have since: the object or an ancestor moved, or it
  /// went to another parent. What keeps a result worked out from the matrix compares this in place of the matrix.
  uint64_t PlacementStamp() const { return _placements; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

 protected:
  void Invalidate();

  GameObject* _parent = nullptr;
  std::vector<GameObject*> _children;

 private:
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  Vec2 _origin{0};
  // Worked out together when something above or here has moved, as physics and drawing ask for them many times.
  mutable Mat4 _localToWorld{1};
  mutable Quat _worldRotation = kNoRotation;
  mutable Vec3 _worldScale{1};
  mutable bool _isStale = true;
  uint64_t _placements = 0;
};

}  // namespace zv
