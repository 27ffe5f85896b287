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
    void Follow(Solver& solver, const BodyPlan& wanted, const BodyState& state);
    /// Whether it is the collider's static body already: most are, at most steps.
    bool IsStaticOf(const Collider& collider) const {
      return body && plan.isStatic && plan.parts.size() == 1 && plan.parts[0].collider == &collider &&
             plan.parts[0].geometry == collider.ScaledGeometry();
    }

    BodyPlan plan;
    BodyState written;
    std::unique_ptr<SolverBody> body;
  };
  struct BodyEntry {
    Ref<Body> body;
    Proxy proxy;
    /// What the body is to be at this step, gathered afresh into storage that is kept.
    BodyPlan wanted;
  };
  struct ColliderEntry {
    Ref<Collider> collider;
    Proxy whenStatic;
  };
  /// A collider that may take part in an overlap, where it stands at the end of a step.
  struct Placed {
    Collider* collider;
    const BodyEntry* body;
    Pose pose;
    Bounds3D bounds;
  };

  void MakeSolver();
  /// Notes which objects carry a running body, as a collider's body is asked for many times in a step.
  void NoteRunningBodies();
  /// As Collider::GetBody, within a step. Entries stay where they are during a step.
  BodyEntry* BodyOf(const Collider& collider) const;
  void UpdateSolver();
  void FollowStatic(ColliderEntry& entry, Collider& collider);
  void NoteOverlaps();
  /// Fills `_placed` with the colliders that can meet a trigger, and `_triggers` with where the triggers are in it.
  void PlaceOverlapCandidates();

  Space _space;
  ContactBook& _contacts;
  std::unique_ptr<Solver> _solver;  ///< Declared first, as the proxies must go before it.
  std::vector<BodyEntry> _bodies;
  std::vector<ColliderEntry> _colliders;
  /// Each object's first body, where that runs; a few at most, and only during a step.
  std::vector<std::pair<const GameObject*, BodyEntry*>> _runningBodies;
  // Kept from step to step only for their storage.
  std::vector<Placed> _placed;
  std::vector<size_t> _triggers;
};

}  // namespace zv
