#include "engine/physics/solver/SolidBody.h"
#include "engine/physics/solver/SolidGeometry.h"

namespace zv {

namespace {

// Bullet finds a contact only once it is there, so a step is cut into slices.
constexpr float kFewestSlices = 4;
constexpr float kMostSlices = 32;

/// What a Bullet world is made of. It has to exist before the world and outlast it.
struct Machinery {
  // The default pools are sized for thousands of bodies, and take megabytes.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver impulses;
};

class RefereedWorld final : Machinery, public btDiscreteDynamicsWorld {
 public:
  explicit RefereedWorld(Solver::Referee referee)
      : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &impulses, &configuration), _referee(std::move(referee)) {
    // Touching means the same distance for large and small things.
    dispatcher.setDispatcherFlags(0);
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_restitutionVelocityThreshold = Solver::kSlowestBounce;
    // Overlaps are undone by moving things apart, never by giving them speed: a landing must not hop.
    getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }

  void Step(float seconds) {
    float slices = kFewestSlices;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) slices = std::max(slices, Moving(i).SlicesNeeded(seconds));
    slices = std::ceil(std::min(slices, kMostSlices));
    for (int slice = 0; slice < static_cast<int>(slices); ++slice) {
      stepSimulation(seconds / slices, 0);
      for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) Moving(i).Coast(seconds / slices);
    }
  }

 private:
  SolidBody& Moving(int index) { return SolidBody::Of(*m_nonStaticRigidBodies[index]); }

  /// Bullet would work out the velocities of kinematic bodies from their places, but here they are given.
  void saveKinematicState(btScalar) override {}

  void solveConstraints(btContactSolverInfo& info) override {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Judge(*dispatcher.getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

  void Judge(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const btManifoldPoint& first = manifold.getContactPoint(0);
    const auto surface = _referee(SolidBody::Of(*manifold.getBody0()).ColliderOfPart(first.m_index0),
                                  SolidBody::Of(*manifold.getBody1()).ColliderOfPart(first.m_index1),
                                  FromBullet(first.m_positionWorldOnB), FromBullet(first.m_normalWorldOnB));
    if (!surface) return manifold.clearManifold();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      btManifoldPoint& point = manifold.getContactPoint(i);
      point.m_combinedFriction = surface->friction;
      point.m_combinedRestitution = surface->bounce;
      // Closing the last gap would use up the speed that is to be given back.
      if (surface->bounce > 0 && point.getLifeTime() <= 1) point.setDistance(std::min(point.getDistance(), 0.0f));
    }
  }

  Solver::Referee _referee;
};

class SolidSolver final : public Solver {
 public:
  SolidSolver(Vec3 gravity, Referee referee) : _world(std::move(referee)) { _world.setGravity(ToBullet(gravity)); }

  std::unique_ptr<SolverBody> Add(const BodyPlan& plan, const Pose& pose) override {
    return std::make_unique<SolidBody>(_world, plan, pose);
  }
  void Step(float seconds) override { _world.Step(seconds); }

 private:
  RefereedWorld _world;
};

}  // namespace

std::unique_ptr<Solver> MakeSolidSolver(Vec3 gravity, Solver::Referee referee) {
  return std::make_unique<SolidSolver>(gravity, std::move(referee));
}

}  // namespace zv
