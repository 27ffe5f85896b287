/*
 * Runs one space's simulation from the scene's objects. Each step gathers the solid colliders into
 * plans for the running bodies, brings the solver into line, lets it move the bodies, hands them
 * the results and then looks for trigger overlaps at the new places. Solid contacts reach the
 * contact book through the referee given to the solver, overlaps through NoteOverlaps. Proxies
 * keep the last plan and state, so an unchanged body is not made again. The body entries must not
 * move in memory while `_runningBodies` points at them.
 */
#include "engine/physics/World.h"

#include "engine/core/Time.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace zv {

namespace {

bool CanMeet(const Collider& first, const Collider& second) {
  return Physics::DoLayersCollide(first.Object().Layer(), second.Object().Layer());
}

bool Intersect(const Bounds3D& first, const Bounds3D& second, Space space) {
  // Boxes that only touch still count as meeting: the larger min must exceed the smaller max to
  // part them.
  const glm::bvec3 apart = glm::greaterThan(glm::max(first.min, second.min), glm::min(first.max, second.max));
  return !apart.x && !apart.y && (!apart.z || space == Space::Flat);
}

}  // namespace

void World::Proxy::Follow(Solver& solver, const BodyPlan& wanted, const BodyState& state) {
  // A change in the plan makes a new solver body, while a change of state alone is only written to
  // the old one.
  if (!body || plan != wanted) {
    plan = wanted;
    body = solver.Add(plan, state.pose);
  }
  written = state;
  body->Write(state);
}

void World::Enlist(Collider& collider) {
  // Entries of destroyed colliders are cleared out only here, so the loops over them must expect
  // empty ones.
  std::erase_if(_colliders, [](const ColliderEntry& entry) { return !entry.collider; });
  _colliders.push_back({collider});
}

void World::Step() {
  std::erase_if(_bodies, [](const BodyEntry& entry) { return !entry.body; });
  if (_bodies.empty()) {
    if (!_solver) return;
    // Static bodies must go before the solver does; those of the bodies went with their entries.
    for (ColliderEntry& entry : _colliders) entry.whenStatic = {};
    return _solver.reset();
  }
  if (!_solver) MakeSolver();
  NoteRunningBodies();
  UpdateSolver();
  _solver->Step(Time::kPhysicsStep);
  for (BodyEntry& entry : _bodies) {
    if (entry.proxy.body) entry.body->EndStep(entry.proxy.written, entry.proxy.body->Read());
  }
  NoteOverlaps();
  _runningBodies.clear();
}

void World::ShowPoses(float blend) {
  for (const BodyEntry& entry : _bodies) {
    if (entry.body) entry.body->_blend.Show(entry.body->IsRunning() ? blend : 1);
  }
}

void World::MakeSolver() {
  // Layers that ignore each other give no surface and no note. Friction 0.9 against 0.4 gives 0.6;
  // bounce 0.2 against 0.7 gives 0.7.
  const auto referee = [this](Collider& first, Collider& second, Vec3 point, Vec3 normal) -> std::optional<Surface> {
    if (!CanMeet(first, second)) return std::nullopt;
    if (_space == Space::Flat) point.z = first.Object().Position().z;
    _contacts.NoteCollision(first, second, point, normal);
    return Surface{std::sqrt(first.Friction() * second.Friction()), std::max(first.Bounce(), second.Bounce())};
  };
  _solver = (_space == Space::Flat ? MakeFlatSolver : MakeSolidSolver)(Physics::kGravity, referee);
}

void World::NoteRunningBodies() {
  _runningBodies.clear();
  for (BodyEntry& entry : _bodies) {
    Body* body = entry.body.Get();
    // Only an object's first body can carry colliders; a second on the same object is passed over,
    // as in Collider::GetBody.
    if (body && body->IsRunning() && body->Object().Get<Body>() == body)
      _runningBodies.emplace_back(&body->Object(), &entry);
  }
}

World::BodyEntry* World::BodyOf(const Collider& collider) const {
  for (const GameObject* object = &collider.Object(); object; object = object->Parent()) {
    for (const auto& [carrier, entry] : _runningBodies) {
      if (carrier == object) {
        if (entry->body->GetSpace() == collider.GetSpace()) return entry;
        break;
      }
    }
  }
  return nullptr;
}

void World::UpdateSolver() {
  // All plans are emptied before the colliders are sorted, since one body's parts may come from
  // several entries.
  for (BodyEntry& entry : _bodies) entry.wanted.parts.clear();
  for (ColliderEntry& entry : _colliders) {
    Collider* collider = entry.collider.Get();
    const bool mayBeSolid = collider && collider->IsRunning() && !collider->IsTrigger();
    // Asked for once, as it works out the world scale.
    const auto* geometry = mayBeSolid ? &collider->ScaledGeometry() : nullptr;
    const bool isSolid = geometry && *geometry;
    BodyEntry* carrier = isSolid ? BodyOf(*collider) : nullptr;
    // The part's pose is relative to the body's object, so a body that merely moves keeps an equal
    // plan and its solver body.
    if (carrier) carrier->wanted.parts.push_back({collider, *geometry, collider->PoseIn(carrier->body->Object())});
    if (isSolid && !carrier) {
      FollowStatic(entry, *collider);
    } else if (entry.whenStatic.body) {
      // Triggers, colliders switched off, destroyed or scaled to nothing, and those now carried by
      // a body lose their static body.
      entry.whenStatic = {};
    }
  }
  for (BodyEntry& entry : _bodies) {
    Body& body = *entry.body;
    if (body.IsRunning()) {
      entry.wanted.settings = body.Settings();
      entry.proxy.Follow(*_solver, entry.wanted, body.BeginStep());
    } else {
      entry.proxy = {};
    }
  }
}

void World::FollowStatic(ColliderEntry& entry, Collider& collider) {
  Proxy& proxy = entry.whenStatic;
  const Pose pose = collider.WorldPose();
  if (proxy.IsStaticOf(collider)) {
    if (proxy.written.pose == pose) return;
    proxy.written = {.pose = pose};
    return proxy.body->Write(proxy.written);
  }
  proxy.Follow(*_solver, {.isStatic = true, .parts = {{&collider, collider.ScaledGeometry()}}}, {.pose = pose});
}

// Triggers stay out of the solvers, which would not report a kinematic body against a static or kinematic one.
void World::NoteOverlaps() {
  PlaceOverlapCandidates();
  for (const Placed& mover : _placed) {
    if (!mover.body) continue;
    const auto meet = [&](const Placed& other) {
      // Of two movers, the earlier in `_placed` notes the pair, so it is tested once. The
      // comparison of bodies also keeps a collider from meeting itself.
      const bool isSeenFromOtherSide = other.body && &other < &mover;
      if (other.body == mover.body || isSeenFromOtherSide) return;
      // The exact test comes last, for pairs that pass the boxes and the layers. `_geometry` is
      // read directly, as PlaceOverlapCandidates has just brought it up to date.
      if (Intersect(mover.bounds, other.bounds, _space) && CanMeet(*mover.collider, *other.collider) &&
          mover.collider->_geometry->Overlaps(mover.pose, *other.collider->_geometry, other.pose)) {
        _contacts.NoteOverlap(*mover.collider, *other.collider);
      }
    };
    // Two that are not triggers do not overlap.
    if (mover.collider->IsTrigger()) {
      for (const Placed& other : _placed) meet(other);
    } else {
      for (const size_t trigger : _triggers) meet(_placed[trigger]);
    }
  }
}

void World::PlaceOverlapCandidates() {
  _placed.clear();
  _triggers.clear();
  bool isAnyTrigger = false;
  ForEachRunningCollider([&](Collider& collider) {
    if (!collider.ScaledGeometry()) return;
    isAnyTrigger |= collider.IsTrigger();
    _placed.push_back({&collider, nullptr});
  });
  // Without triggers there is nothing to find, so the search for bodies and the poses are skipped.
  if (!isAnyTrigger) return _placed.clear();
  bool isAnyMoverTrigger = false;
  for (Placed& placed : _placed) {
    placed.body = BodyOf(*placed.collider);
    isAnyMoverTrigger |= placed.body && placed.collider->IsTrigger();
  }
  // Where no mover is a trigger, only triggers can be met.
  if (!isAnyMoverTrigger) {
    std::erase_if(_placed, [](const Placed& placed) { return !placed.body && !placed.collider->IsTrigger(); });
  }
  // Must come after the erasing, which would shift the indexes kept in `_triggers`.
  for (size_t index = 0; index < _placed.size(); ++index) {
    Placed& placed = _placed[index];
    placed.pose = placed.collider->WorldPose();
    placed.bounds = placed.collider->_geometry->Bounds(placed.pose);
    if (placed.collider->IsTrigger()) _triggers.push_back(index);
  }
}

}  // namespace zv
