/*
 * Moves flat bodies with Box2D behind the Solver interface. A plan becomes a Box2D body with
 * fixtures made from its parts; its state goes in through Write, changes in Step and comes back
 * through Read. While stepping, Box2D calls PreSolve, where the referee decides whether two
 * colliders hold each other off. Bodies remove themselves from the solver's world, so they must be
 * destroyed before the solver.
 */
#include <box2d/box2d.h>

#include "engine/physics/solver/FlatGeometry.h"
#include "engine/physics/solver/Solver.h"

namespace zv {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

class FlatBody final : public SolverBody {
 public:
  FlatBody(b2World& world, const BodyPlan& plan, const Pose& pose) {
    b2BodyDef definition;
    definition.type = plan.isStatic ? b2_staticBody : plan.IsDynamic() ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToBox2D(pose.position);
    definition.angle = FlatAngle(pose.rotation);
    definition.gravityScale = plan.settings.gravityScale;
    definition.fixedRotation = plan.settings.frozenRotation.z;
    definition.bullet = plan.settings.continuous;
    _body = world.CreateBody(&definition);
    for (const BodyPart& part : plan.parts) AddFixtures(part);
    if (plan.IsDynamic()) SpreadMass(plan.settings.mass);
  }
  ~FlatBody() override { _body->GetWorld()->DestroyBody(_body); }

  void Write(const BodyState& state) override {
    _written = state.pose;
    _body->SetTransform(ToBox2D(state.pose.position), FlatAngle(state.pose.rotation));
    _body->SetLinearVelocity(ToBox2D(state.velocity));
    _body->SetAngularVelocity(state.spin.z);
    // Has to follow SetAngularVelocity, which would overwrite the spin that the impulse adds.
    _body->ApplyAngularImpulse(state.angularImpulse.z, true);
  }

  BodyState Read() const override {
    // Only the turn since the last Write goes on top of the written rotation, so a tilt about x or
    // y is kept. Written at 0.5 and now at 0.7 radians, the body returns its old rotation turned
    // by 0.2.
    const float turn = _body->GetAngle() - FlatAngle(_written.rotation);
    return {.pose = {FromBox2D(_body->GetPosition(), _written.position.z),
                     glm::angleAxis(turn, kForward) * _written.rotation},
            .velocity = FromBox2D(_body->GetLinearVelocity()),
            .spin = kForward * _body->GetAngularVelocity()};
  }

 private:
  void AddFixtures(const BodyPart& part) {
    // The list from Pieces points into this copy, so it has to live through the loop;
    // CreateFixture clones the shapes.
    const FlatGeometry placed = static_cast<const FlatGeometry&>(*part.geometry).PlacedAt(part.pose);
    for (const b2Shape* piece : placed.Pieces()) {
      b2FixtureDef fixture;
      fixture.shape = piece;
      fixture.restitutionThreshold = Solver::kSlowestBounce;
      fixture.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
      _body->CreateFixture(&fixture);
    }
  }

  /// Evenly over the fixtures. Box2D's own way leaves a bare body weightless, and aborts on a speck far from the
  /// origin.
  void SpreadMass(float mass) {
    // At a density of 1 a piece weighs its area: areas of 1 and 3 centred at x 0 and 4 put the
    // centre at 3.
    b2MassData whole{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2MassData piece;
      fixture->GetShape()->ComputeMass(&piece, 1);
      whole = {whole.mass + piece.mass, whole.center + piece.mass * piece.center, whole.I + piece.I};
    }
    if (whole.mass == 0) whole = {1, b2Vec2_zero, 1};
    const b2Vec2 center = (1 / whole.mass) * whole.center;
    // Box2D takes inertia about the body's origin, subtracts mass times the centre's squared
    // distance, and needs a remainder above 0. With the centre 10 away that is 100 per unit of
    // mass, against a floor of about 100.1.
    const float leastInertia = center.LengthSquared() * 1.001f + 1e-6f;
    const b2MassData data{mass, center, mass * std::max(whole.I / whole.mass, leastInertia)};
    _body->SetMassData(&data);
  }

  b2Body* _body;
  Pose _written;
};

class FlatSolver final : public Solver, b2ContactListener {
 public:
  FlatSolver(Vec3 gravity, Referee referee) : _world(ToBox2D(gravity)), _referee(std::move(referee)) {
    _world.SetAllowSleeping(false);
    _world.SetContactListener(this);
  }

  std::unique_ptr<SolverBody> Add(const BodyPlan& plan, const Pose& pose) override {
    return std::make_unique<FlatBody>(_world, plan, pose);
  }

  void Step(float seconds) override { _world.Step(seconds, kVelocityIterations, kPositionIterations); }

 private:
  static Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, and the referee expects it to point at the first
    // collider, so B goes first.
    const auto surface = _referee(ColliderOf(contact->GetFixtureB()), ColliderOf(contact->GetFixtureA()),
                                  FromBox2D(manifold.points[0]), FromBox2D(manifold.normal));
    // Box2D enables a contact again whenever it updates it, so a refusal has to be repeated here.
    contact->SetEnabled(surface.has_value());
    if (!surface) return;
    contact->SetFriction(surface->friction);
    contact->SetRestitution(surface->bounce);
  }

  b2World _world;
  Referee _referee;
};

}  // namespace

std::unique_ptr<Solver> MakeFlatSolver(Vec3 gravity, Solver::Referee referee) {
  return std::make_unique<FlatSolver>(gravity, std::move(referee));
}

}  // namespace zv
