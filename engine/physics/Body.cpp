#include "engine/physics/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/solver/Solver.h"
#include "engine/scene/GameObject.h"

namespace zv {

namespace {

constexpr float kStep = Time::kPhysicsStep;

/// The turn from one attitude to another the short way round, as an axis whose length is the angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = to * glm::conjugate(from);
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sine = glm::length(axis);
  return sine > 0 ? axis * (2 * std::atan2(sine, turn.w) / sine) : Vec3(0);
}

/// Below a parent that is scaled to nothing, a place in the world has no local one.
bool IsCollapsed(const GameObject& parent, Space space) {
  constexpr float kNothing = 1e-4f;
  const Vec3 scale = glm::abs(parent.WorldScale());
  return scale.x < kNothing || scale.y < kNothing || (space == Space::Solid && scale.z < kNothing);
}

}  // namespace

void Body::SetKinematic(bool isKinematic) {
  if (isKinematic && !IsKinematic()) Halt();
  _settings.kinematic = isKinematic;
}

void Body::ChangeVelocity(Vec3 change) {
  if (!IsKinematic()) _motion.velocity += change;
}

void Body::OnEnable() {
  if (!std::exchange(_isEnlisted, true)) Physics::Enlist(*this);
}

BodyState Body::BeginStep() {
  _blend.BeginStep();
  BodyState state{
      .pose = {Object().Position(), Object().Rotation()}, .velocity = _motion.velocity, .spin = _motion.spin};
  if (!IsKinematic()) {
    state.velocity += _motion.force * (kStep / Mass());
    state.velocity *= _settings.frozenPosition.Others() / (1 + _settings.drag * kStep);
    state.spin *= _settings.frozenRotation.Others() / (1 + _settings.angularDrag * kStep);
    state.angularImpulse = _motion.torque * kStep;
  }
  if (_motion.targetPosition) {
    if (_space == Space::Flat) _motion.targetPosition->z = state.pose.position.z;
    state.velocity = (*_motion.targetPosition - state.pose.position) / kStep;
  }
  if (_motion.targetRotation) state.spin = TurnBetween(state.pose.rotation, *_motion.targetRotation) / kStep;
  return state;
}

void Body::EndStep(const BodyState& before, BodyState after) {
  if (IsKinematic()) {
    after.pose = {_motion.targetPosition.value_or(after.pose.position),
                  _motion.targetRotation.value_or(after.pose.rotation)};
  } else {
    const Vec3 free = _settings.frozenPosition.Others();
    after.pose.position = glm::mix(before.pose.position, after.pose.position, free);
    after.velocity *= free;
  }
  // A kinematic body that stands still is left alone, so that it goes wherever its parent has gone.
  const bool hasMoved = !IsKinematic() || before.velocity != Vec3(0);
  const bool hasTurned = before.spin != Vec3(0) || after.spin != Vec3(0);
  if (hasMoved && !IsCollapsed(*Object().Parent(), _space)) Object().SetPosition(after.pose.position);
  if (hasTurned) Object().SetRotation(after.pose.rotation);
  _blend.EndStep();

  // The velocity of a move lasts only for its step.
  _motion = {.velocity = _motion.targetPosition ? _motion.velocity : after.velocity,
             .spin = _motion.targetRotation ? _motion.spin : after.spin};
}

}  // namespace zv
