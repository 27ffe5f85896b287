#include "engine/physics/World.h"

#include <unordered_map>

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
  const glm::bvec3 apart = glm::greaterThan(glm::max(first.min, second.min), glm::min(first.max, second.max));
  return !apart.x && !apart.y && (!apart.z || space == Space::Flat);
}

}  // namespace

void World::Proxy::Follow(Solver& solver, BodyPlan wanted, const BodyState& state) {
  if (!body || plan != wanted) {
    plan = std::move(wanted);
    body = solver.Add(plan, state.pose);
  } else if (plan.isStatic && written.pose == state.pose) {
    return;
  }
  written = state;
  body->Write(state);
}

void World::Enlist(Collider& collider) {
  std::erase_if(_colliders, [](const ColliderEntry& entry) { return !entry.collider; });
  _colliders.push_back({collider});
}

void World::Step() {
  std::erase_if(_bodies, [](const BodyEntry& entry) { return !entry.body; });
  if (_bodies.empty()) {
    if (!_solver) return;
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
  for (const BodyEntry& entry : _bodies) {
    Body* body = entry.body.Get();
    if (body && body->IsRunning() && body->Object().Get<Body>() == body)
      _runningBodies.emplace_back(&body->Object(), body);
  }
}

Body* World::BodyOf(const Collider& collider) const {
  for (const GameObject* object = &collider.Object(); object; object = object->Parent()) {
    for (const auto& [carrier, body] : _runningBodies) {
      if (carrier == object) {
        if (body->GetSpace() == collider.GetSpace()) return body;
        break;
      }
    }
  }
  return nullptr;
}

void World::UpdateSolver() {
  std::unordered_map<const Body*, std::vector<BodyPart>> parts;
  for (ColliderEntry& entry : _colliders) {
    Collider* collider = entry.collider.Get();
    const bool isSolid = collider && collider->IsRunning() && !collider->IsTrigger() && collider->ScaledGeometry();
    const Body* body = isSolid ? BodyOf(*collider) : nullptr;
    if (body) parts[body].push_back({collider, collider->ScaledGeometry(), collider->PoseIn(body->Object())});
    if (isSolid && !body) {
      const Pose pose = collider->WorldPose();
      if (entry.whenStatic.HoldsStill(*collider, pose)) continue;
      entry.whenStatic.Follow(*_solver, {.isStatic = true, .parts = {{collider, collider->ScaledGeometry()}}},
                              {.pose = pose});
    } else if (entry.whenStatic.body) {
      entry.whenStatic = {};
    }
  }
  for (BodyEntry& entry : _bodies) {
    Body& body = *entry.body;
    if (body.IsRunning()) {
      entry.proxy.Follow(*_solver, {.settings = body.Settings(), .parts = std::move(parts[&body])}, body.BeginStep());
    } else {
      entry.proxy = {};
    }
  }
}

// Triggers stay out of the solvers, which would not report a kinematic body against a static or kinematic one.
void World::NoteOverlaps() {
  struct Placed {
    Collider* collider;
    const Body* body;
    Pose pose;
    Bounds3D bounds;
  };
  std::vector<std::pair<Collider*, const Body*>> running;
  bool isAnyMoverTrigger = false;
  ForEachRunningCollider([&](Collider& collider) {
    if (!collider.ScaledGeometry()) return;
    const Body* body = BodyOf(collider);
    isAnyMoverTrigger |= body && collider.IsTrigger();
    running.emplace_back(&collider, body);
  });
  // Where no mover is a trigger, only triggers can be met.
  std::vector<Placed> all;
  for (const auto& [collider, body] : running) {
    if (!body && !collider->IsTrigger() && !isAnyMoverTrigger) continue;
    const Pose pose = collider->WorldPose();
    all.push_back({collider, body, pose, collider->_geometry->Bounds(pose)});
  }
  for (const Placed& mover : all) {
    if (!mover.body) continue;
    for (const Placed& other : all) {
      const bool isSeenFromOtherSide = other.body && &other < &mover;
      if (other.body == mover.body || isSeenFromOtherSide) continue;
      if (!mover.collider->IsTrigger() && !other.collider->IsTrigger()) continue;
      if (Intersect(mover.bounds, other.bounds, _space) && CanMeet(*mover.collider, *other.collider) &&
          mover.collider->_geometry->Overlaps(mover.pose, *other.collider->_geometry, other.pose)) {
        _contacts.NoteOverlap(*mover.collider, *other.collider);
      }
    }
  }
}

}  // namespace zv
