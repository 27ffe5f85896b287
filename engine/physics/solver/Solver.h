#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BodySettings.h"
#include "engine/physics/solver/Geometry.h"

namespace zv {

class Collider;

/// In world space. The velocity is that of the centre of mass, and turning is in radians.
struct BodyState {
  Pose pose;
  Vec3 velocity{0};
  Vec3 spin{0};
  Vec3 angularImpulse{0};
};

/// One solid collider of a body.
struct BodyPart {
  Collider* collider = nullptr;
  std::shared_ptr<const Geometry> geometry;
  Pose pose;  ///< Relative to the body.

  bool operator==(const BodyPart&) const = default;
};

/// All that is fixed about a solver's body; when any of it changes, the body is made anew.
struct BodyPlan {
  bool isStatic = false;
  BodySettings settings;
  std::vector<BodyPart> parts;

  bool IsDynamic() const { return !isStatic && !settings.kinematic; }
  bool operator==(const BodyPlan&) const = default;
};

/// A body inside a solver, for as long as this lives.
class SolverBody {
 public:
  virtual ~SolverBody() = default;

  virtual void Write(const BodyState& state) = 0;
  virtual BodyState Read() const = 0;
};

/// How two colliders act on each other.
struct Surface {
  float friction;
  float bounce;
};

/// A physics library, reduced to moving bodies and keeping solid colliders apart.
class Solver {
 public:
  /// Hears of two colliders that touch, with the normal pointing at the first. No surface lets them pass.
  using Referee = std::function<std::optional<Surface>(Collider& first, Collider& second, Vec3 point, Vec3 normal)>;

  /// A slower hit does not bounce, which lets things come to rest.
  static constexpr float kSlowestBounce = 1;

  virtual ~Solver() = default;

  virtual std::unique_ptr<SolverBody> Add(const BodyPlan& plan, const Pose& pose) = 0;
  virtual void Step(float seconds) = 0;
};

std::unique_ptr<Solver> MakeFlatSolver(Vec3 gravity, Solver::Referee referee);
std::unique_ptr<Solver> MakeSolidSolver(Vec3 gravity, Solver::Referee referee);

}  // namespace zv
