#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace zv {

class Body;
class Geometry;

/// A shape that bodies hit, rays find and fingers press (see PointerHandler). It is part of the nearest body on or
/// above its object, and static when there is none. It follows its object's place and scale; scaled to nothing, it
/// meets nothing.
///
///     spike.Add<Collider2D>(ColliderShape::Circle(0.3f)).SetTrigger().TriggerEntered.Add(this, &Spike::Sting);
class Collider : public Component, public ContactEvents {
 public:
  const ColliderShape& GetShape() const { return _shape; }
  Collider& SetShape(ColliderShape shape);
  /// Moves the shape off its object's origin, in the object's own units.
  Collider& SetCenter(Vec3 center);

  bool IsTrigger() const { return _isTrigger; }
  /// A trigger stops nothing and only reports overlaps.
  Collider& SetTrigger(bool isTrigger = true);
  float Friction() const { return _friction; }
  /// 0.5 at first. A pair has the geometric mean, so 0 on either side slides.
  Collider& SetFriction(float friction);
  float Bounce() const { return _bounce; }
  /// The share of its speed that a hit gives back, 0 at first. A pair has the larger.
  Collider& SetBounce(float bounce);

  Space GetSpace() const { return _space; }
  /// The running body that it is part of, or null.
  Body* GetBody() const;
  /// In the world, as its object stands now; also while it is disabled.
  Bounds3D Bounds() const;

 protected:
  Collider(Space space, ColliderShape shape) : _space(space), _shape(std::move(shape)) {}

 private:
  friend class ContactBook;
  friend class Physics;
  friend class World;

  void OnEnable() override;
  /// The shape at the object's scale, or null when that leaves nothing of it.
  const std::shared_ptr<const Geometry>& ScaledGeometry() const;
  Pose WorldPose() const;
  /// Relative to an object at or above its own, in world units.
  Pose PoseIn(const GameObject& ancestor) const;

  Space _space;
  ColliderShape _shape;
  Vec3 _center{0};
  float _friction = 0.5f;
  float _bounce = 0;
  bool _isTrigger = false;
  uint64_t _serial = 0;  ///< Rises in the order in which colliders first run.
  mutable std::shared_ptr<const Geometry> _geometry;
  mutable std::optional<Vec3> _geometryScale;
};

/// A collider in the plane of x and y, for Body2D.
class Collider2D final : public Collider {
 public:
  explicit Collider2D(ColliderShape shape) : Collider(Space::Flat, std::move(shape)) {}
};

/// A collider for Body3D.
class Collider3D final : public Collider {
 public:
  explicit Collider3D(ColliderShape shape) : Collider(Space::Solid, std::move(shape)) {}
};

}  // namespace zv
