#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solver/Solver.h"

namespace zv {

/// A body in a Bullet world. Its shape is always a compound, so that every contact names the part that it is on.
class SolidBody final : public SolverBody {
 public:
  SolidBody(btDiscreteDynamicsWorld& world, const BodyPlan& plan, const Pose& pose);
  ~SolidBody() override { _world.removeRigidBody(&*_body); }

  static SolidBody& Of(const btCollisionObject& object) { return *static_cast<SolidBody*>(object.getUserPointer()); }

  void Write(const BodyState& state) override;
  BodyState Read() const override;

  Collider& ColliderOfPart(int index) const { return *_plan.parts.at(index).collider; }
  /// Into how many slices a step must be cut for a continuous body to pass through nothing; 0 for any other.
  float SlicesNeeded(float seconds) const;
  /// Moves a kinematic body on at its velocity, which Bullet leaves to its user.
  void Coast(float seconds);

 private:
  /// Fills the compound about the centre of mass, and returns the inertia for a mass of 1.
  Vec3 AssembleParts();
  void Place(const btTransform& transform);
  bool IsResting() const { return _body->getActivationState() == ISLAND_SLEEPING; }

  btDiscreteDynamicsWorld& _world;
  BodyPlan _plan;
  btCompoundShape _compound;
  std::optional<btRigidBody> _body;
  Vec3 _centerOfMass{0};
  float _thickness = BT_LARGE_FLOAT;
  Pose _written;
};

}  // namespace zv
