#include "engine/physics/solver/SolidBody.h"

#include <cstring>
#include <utility>

#include "engine/physics/solver/SolidGeometry.h"

namespace zv {

namespace {

// The same numbers to the bit, so that a result kept is the one that Bullet would give again, 0 and -0 included.
bool IsSame(const btVector3& first, const btVector3& second) {
  return std::memcmp(first.m_floats, second.m_floats, 3 * sizeof(float)) == 0;
}

bool IsSame(const btMatrix3x3& first, const btMatrix3x3& second) {
  return IsSame(first[0], second[0]) && IsSame(first[1], second[1]) && IsSame(first[2], second[2]);
}

float Bulk(const BodyPart& part) {
  const Vec3 size = part.geometry->Bounds({}).Size();
  return size.x * size.y * size.z;
}

}  // namespace

SolidBody::SolidBody(btDiscreteDynamicsWorld& world, const BodyPlan& plan, const Pose& pose)
    : _world(world), _plan(plan), _written(pose) {
  const float mass = plan.IsDynamic() ? plan.settings.mass : 0;
  const Vec3 inertia = AssembleParts() * mass;
  _body.emplace(mass, nullptr, &_compound, ToBullet(inertia));
  _body->setUserPointer(this);
  _body->setLinearFactor(ToBullet(plan.settings.frozenPosition.Others()));
  _body->setAngularFactor(ToBullet(plan.settings.frozenRotation.Others()));
  if (!plan.isStatic) _body->setActivationState(DISABLE_DEACTIVATION);
  if (!plan.isStatic && !plan.IsDynamic()) _body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  Place(ToBullet(pose) * ToBullet(Pose{_centerOfMass}));
  world.addRigidBody(&*_body);
  _body->setGravity(world.getGravity() * plan.settings.gravityScale);
}

Vec3 SolidBody::AssembleParts() {
  if (_plan.parts.empty()) return Vec3(1);
  float wholeBulk = 0;
  for (const BodyPart& part : _plan.parts) wholeBulk += Bulk(part);
  // A kinematic body turns about its object's origin, wherever its parts lie.
  if (_plan.IsDynamic()) {
    for (const BodyPart& part : _plan.parts) {
      _centerOfMass += part.geometry->Bounds(part.pose).Center() * (Bulk(part) / wholeBulk);
    }
  }

  Vec3 inertia(0);
  for (const BodyPart& part : _plan.parts) {
    btConvexShape& shape = static_cast<const SolidGeometry&>(*part.geometry).BulletShape();
    const Pose pose{part.pose.position - _centerOfMass, part.pose.rotation};
    _compound.addChildShape(ToBullet(pose), &shape);

    btVector3 own;
    shape.calculateLocalInertia(1, own);
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    const Vec3 arm = part.geometry->Bounds(pose).Center();
    const Vec3 aboutCenter = glm::matrixCompMult(turn, turn) * FromBullet(own) + glm::dot(arm, arm) - arm * arm;
    inertia += aboutCenter * (Bulk(part) / wholeBulk);

    const Vec3 size = part.geometry->Bounds({}).Size();
    _thickness = std::min({_thickness, size.x, size.y, size.z});
  }
  return inertia;
}

// A kinematic body that is told to stay where it is sleeps, as static bodies do, until it is told to move: Bullet then
// leaves its bounds alone at every slice, and lets what lies on it be.
void SolidBody::Write(const BodyState& state) {
  const bool isSamePlace = state.pose == std::exchange(_written, state.pose);
  const bool staysPut = _body->isKinematicObject() && isSamePlace && state.velocity == Vec3(0) && state.spin == Vec3(0);
  if (staysPut && IsResting()) return;
  _body->setLinearVelocity(ToBullet(state.velocity));
  _body->setAngularVelocity(ToBullet(state.spin));
  Place(ToBullet(state.pose) * ToBullet(Pose{_centerOfMass}));
  _body->applyTorqueImpulse(ToBullet(state.angularImpulse));
  _world.updateSingleAabb(&*_body);
  if (_body->isKinematicObject()) _body->forceActivationState(staysPut ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

BodyState SolidBody::Read() const {
  // Nothing moves a body at rest, so it is where it was put.
  if (IsResting()) return {.pose = _written};
  return {.pose = FromBullet(_body->getWorldTransform() * ToBullet(Pose{-_centerOfMass})),
          .velocity = FromBullet(_body->getLinearVelocity()),
          .spin = FromBullet(_body->getAngularVelocity())};
}

float SolidBody::SlicesNeeded(float seconds) const {
  if (!_plan.settings.continuous || _plan.parts.empty()) return 0;
  const float rimSpeed = _body->getAngularVelocity().length() * _compound.getAngularMotionDisc();
  return (_body->getLinearVelocity().length() + rimSpeed) * seconds / (_thickness / 2);
}

void SolidBody::Coast(float seconds) {
  if (!_body->isKinematicObject() || IsResting()) return;
  btTransform to;
  _body->predictIntegratedTransform(seconds, to);
  Place(to);
}

void SolidBody::Place(const btTransform& transform) {
  // The inertia in the world follows from the attitude alone, and Bullet keeps it up to date wherever it moves a body.
  const bool turns = !IsSame(transform.getBasis(), _body->getWorldTransform().getBasis());
  _body->setWorldTransform(transform);
  _body->setInterpolationWorldTransform(transform);
  if (turns) _body->updateInertiaTensor();
}

}  // namespace zv
