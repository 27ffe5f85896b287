#pragma once

#include <optional>

#include "engine/physics/BodySettings.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PoseBlend.h"
#include "engine/scene/Component.h"

namespace zv {

struct BodyState;

/// What Body2D and Body3D share. A body moves its object, with the colliders on and below it as one rigid whole.
///
/// Physics steps and contacts see the object's true pose; the rest of a frame sees it blended between the last two
/// steps. Setting its transform, at any time, puts the body there without pushing anything or changing its velocity.
class Body : public Component, public ContactEvents {
 public:
  /// They may be changed at any time: `body.Settings().gravityScale = 0`.
  BodySettings& Settings() { return _settings; }
  float Mass() const { return _settings.mass; }
  bool IsKinematic() const { return _settings.kinematic; }
  /// A body that becomes kinematic stops. It ignores forces, but moves at a velocity that it is given afterwards.
  void SetKinematic(bool isKinematic);
  /// Takes away its velocities, and the forces and moves that wait for the next step.
  void Halt() { _motion = {}; }
  Space GetSpace() const { return _space; }

 protected:
  /// In world space; turning is in radians.
  struct Motion {
    Vec3 velocity{0};
    Vec3 spin{0};
    Vec3 force{0};
    Vec3 torque{0};
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
  };

  Body(Space space, BodySettings settings) : _space(space), _settings(settings), _blend(Object()) {}

  void ChangeVelocity(Vec3 change);

  Motion _motion;

 private:
  friend class Physics;
  friend class World;

  void OnEnable() override;
  /// The state in which the solver is to begin the step.
  BodyState BeginStep();
  void EndStep(const BodyState& before, BodyState after);

  Space _space;
  BodySettings _settings;
  PoseBlend _blend;
  bool _isEnlisted = false;
};

/// A body that moves in x and y and turns about z, anticlockwise being positive.
///
///     Body2D& body = bird.Add<Body2D>(BodySettings{.gravityScale = 2, .frozenRotation = kAllAxes});
class Body2D final : public Body {
 public:
  explicit Body2D(BodySettings settings = {}) : Body(Space::Flat, settings) {}

  Vec2 Velocity() const { return _motion.velocity; }
  void SetVelocity(Vec2 velocity) { _motion.velocity = {velocity, 0}; }
  /// In degrees a second.
  float AngularVelocity() const { return _motion.spin.z * kRadiansToDegrees; }
  void SetAngularVelocity(float degrees) { _motion.spin = kForward * (degrees * kDegreesToRadians); }

  /// Acts during the next physics step only.
  void AddForce(Vec2 force) { _motion.force += Vec3(force, 0); }
  void AddTorque(float torque) { _motion.torque.z += torque; }
  /// Changes the velocity at once, by the impulse over the mass.
  void AddImpulse(Vec2 impulse) { ChangeVelocity(Vec3(impulse, 0) / Mass()); }

  /// Travels there during the next step, so that what it meets is pushed at the speed of the move.
  void MovePosition(Vec2 position) { _motion.targetPosition = Vec3(position, 0); }
  void MoveRotation(float degrees) { _motion.targetRotation = AngleAxis(degrees, kForward); }
};

/// A body that moves and turns freely. Its operations are those of Body2D; a turn is an axis whose length is the
/// amount, in the sense of AngleAxis.
class Body3D final : public Body {
 public:
  explicit Body3D(BodySettings settings = {}) : Body(Space::Solid, settings) {}

  Vec3 Velocity() const { return _motion.velocity; }
  void SetVelocity(Vec3 velocity) { _motion.velocity = velocity; }
  Vec3 AngularVelocity() const { return _motion.spin * kRadiansToDegrees; }
  void SetAngularVelocity(Vec3 degrees) { _motion.spin = degrees * kDegreesToRadians; }

  void AddForce(Vec3 force) { _motion.force += force; }
  void AddTorque(Vec3 torque) { _motion.torque += torque; }
  void AddImpulse(Vec3 impulse) { ChangeVelocity(impulse / Mass()); }

  void MovePosition(Vec3 position) { _motion.targetPosition = position; }
  void MoveRotation(Quat rotation) { _motion.targetRotation = rotation; }
};

}  // namespace zv
