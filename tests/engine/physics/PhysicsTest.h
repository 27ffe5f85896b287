#pragma once

#include <gmock/gmock.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace zv {

/// Runs each test once on each solver; everything happens in the plane z = 0.
class PhysicsTest : public EngineTest, public testing::WithParamInterface<Space> {
 protected:
  bool IsFlat() const { return GetParam() == Space::Flat; }

  Collider& AddCollider(GameObject& object, ColliderShape shape) const {
    if (IsFlat()) return object.Add<Collider2D>(std::move(shape));
    return object.Add<Collider3D>(std::move(shape));
  }
  Body& AddBody(GameObject& object, BodySettings settings = {}) const {
    if (IsFlat()) return object.Add<Body2D>(settings);
    return object.Add<Body3D>(settings);
  }
  Collider& AddBlock(std::string name, Vec2 at, Vec2 size) const {
    return AddCollider(Scene::Root().AddChild(std::move(name), {at, 0}), ColliderShape::Box({size, 4}));
  }
  /// Its top is at y = 0.
  Collider& AddFloor() const { return AddBlock("Floor", {0, -0.5f}, {40, 1}); }
  /// A body 1 across.
  Body& AddBall(Vec2 at, BodySettings settings = {}) const {
    GameObject& ball = Scene::Root().AddChild("Ball", {at, 0});
    AddCollider(ball, ColliderShape::Sphere(0.5f));
    return AddBody(ball, settings);
  }

  /// Calls `use` with the body as the Body2D or Body3D that it is.
  template <class Use>
  auto Typed(Body& body, Use use) const {
    return IsFlat() ? use(static_cast<Body2D&>(body)) : use(static_cast<Body3D&>(body));
  }
  Vec2 VelocityOf(Body& body) const {
    return Typed(body, [](auto& typed) { return Vec2(typed.Velocity()); });
  }
  void Launch(Body& body, Vec2 velocity) const {
    Typed(body, [=](auto& typed) { typed.SetVelocity(Vec3(velocity, 0)); });
  }

  /// Frames that hold exactly one physics step each.
  void Simulate(int steps) {
    for (int i = 0; i < steps; ++i) StepFrame(Time::kPhysicsStep);
  }
};

inline std::string SpaceName(const testing::TestParamInfo<Space>& info) {
  return info.param == Space::Flat ? "Flat" : "Solid";
}

}  // namespace zv
