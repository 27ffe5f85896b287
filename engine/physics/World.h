#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/solver/Solver.h"

namespace zv {

class ContactBook;

/// The bodies and colliders of one space. The scene is the truth: before each step the solver is brought into line with
/// it. There is a solver only while there is a body.
class World {
 public:
  World(Space space, ContactBook& contacts) : _space(space), _contacts(contacts) {}

  void Enlist(Body& body) { _bodies.push_back({body}); }
  void Enlist(Collider& collider);

  /// Moves the bodies, and notes what met in the contact book.
  void Step();
  void ShowPoses(float blend);

  template <class Visit>
  void ForEachRunningCollider(Visit visit) const {
    for (const ColliderEntry& entry : _colliders) {
      if (entry.collider && entry.collider->IsRunning()) visit(*entry.collider);
    }
  }

 private:
  /// A body in the solver, with what it was made from and last told.
  struct Proxy {
    void Follow(Solver& solver, BodyPlan wanted, const BodyState& state);
    /// Whether it is the collider's static body already, where it stands: most are, at most steps.
    bool HoldsStill(const Collider& collider, const Pose& pose) const {
      return body && plan.isStatic && plan.parts.size() == 1 && plan.parts[0].collider == &collider &&
             plan.parts[0].geometry == collider.ScaledGeometry() && written.pose == pose;
    }

    BodyPlan plan;
    BodyState written;
    std::unique_ptr<SolverBody> body;
  };
  struct BodyEntry {
    Ref<Body> body;
    Proxy proxy;
  };
  struct ColliderEntry {
    Ref<Collider> collider;
    Proxy whenStatic;
  };

  void MakeSolver();
  /// Notes which objects carry a running body, as a collider's body is asked for many times in a step.
  void NoteRunningBodies();
  /// As Collider::GetBody, within a step.
  Body* BodyOf(const Collider& collider) const;
  void UpdateSolver();
  void NoteOverlaps();

  Space _space;
  ContactBook& _contacts;
  std::unique_ptr<Solver> _solver;  ///< Declared first, as the proxies must go before it.
  std::vector<BodyEntry> _bodies;
  std::vector<ColliderEntry> _colliders;
  /// Each object's first body, where that runs; a few at most, and only during a step.
  std::vector<std::pair<const GameObject*, Body*>> _runningBodies;
};

}  // namespace zv
