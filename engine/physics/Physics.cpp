/*
 * Keeps the two worlds, their shared contact book and the layer table in one state, and routes
 * bodies, colliders, rays and steps to them. Enlisting puts a component into the world of its
 * space. Step runs both worlds before it delivers contacts, so listeners act while neither world
 * is in the middle of a step. Ray casts go through both worlds and read the scene's objects, not
 * the solvers.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <bitset>

#include "engine/core/AppLocal.h"
#include "engine/input/Touches.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/World.h"
#include "engine/render/Camera.h"

namespace zv {

namespace {

constexpr size_t kLayerCount = 32;

GameObject* PickCollider(Vec2 screenPoint, uint32_t layers);

struct PhysicsState {
  PhysicsState() { Touches::AddPicker(PickCollider); }

  World& In(Space space) { return worlds[static_cast<size_t>(space)]; }

  // Comes before the worlds, which hold a reference to it.
  ContactBook contacts;
  World worlds[2] = {{Space::Flat, contacts}, {Space::Solid, contacts}};
  std::array<std::bitset<kLayerCount>, kLayerCount> ignoredLayers;
  uint64_t lastSerial = 0;
};

AppLocal<PhysicsState> state;

bool HasRunningColliderOn(uint32_t layers) {
  bool found = false;
  for (const World& world : state->worlds) {
    world.ForEachRunningCollider(
        [&](const Collider& collider) { found |= (layers >> collider.Object().Layer() & 1) != 0; });
  }
  return found;
}

GameObject* PickCollider(Vec2 screenPoint, uint32_t layers) {
  // What it finds off those layers cannot win, and where an interface takes the touch, they are mostly empty.
  if (!HasRunningColliderOn(layers)) return nullptr;
  const std::vector<Camera*> cameras = Camera::Active();
  // Later cameras are asked first, and the first with a hit decides.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (const auto hit = Physics::RayCast(**camera, screenPoint)) return &hit->collider->Object();
  }
  return nullptr;
}

}  // namespace

void Physics::SetLayersCollide(int first, int second, bool collide) {
  // Both directions are stored, so a query may name the layers in either order. A layer outside 0
  // to 31 throws before anything changes.
  state->ignoredLayers.at(first).set(second, !collide);
  state->ignoredLayers.at(second).set(first, !collide);
}

bool Physics::DoLayersCollide(int first, int second) { return !state->ignoredLayers.at(first).test(second); }

std::optional<RayHit> Physics::RayCast(Ray ray, float maxDistance, uint32_t layerMask) {
  ray.direction = Normalized(ray.direction);
  std::optional<RayHit> nearest;
  for (const World& world : state->worlds) {
    world.ForEachRunningCollider([&](Collider& collider) {
      if (!(layerMask >> collider.Object().Layer() & 1) || !collider.ScaledGeometry()) return;
      const auto hit = collider.ScaledGeometry()->Cast(collider.WorldPose(), ray);
      if (!hit || hit->distance > maxDistance) return;
      // Each hit shortens the reach for the rest: of hits at 8, 5 and 7, the one at 5 remains.
      maxDistance = hit->distance;
      nearest = RayHit{&collider, ray.At(hit->distance), hit->normal, hit->distance};
    });
  }
  return nearest;
}

std::optional<RayHit> Physics::RayCast(const Camera& camera, Vec2 screenPoint) {
  return RayCast(camera.ScreenPointToRay(screenPoint), camera.FarDistance(), camera.LayerMask());
}

void Physics::Enlist(Body& body) { state->In(body.GetSpace()).Enlist(body); }

uint64_t Physics::Enlist(Collider& collider) {
  state->In(collider.GetSpace()).Enlist(collider);
  // Starts at 1, as 0 marks a collider that has not been enlisted.
  return ++state->lastSerial;
}

void Physics::Step() {
  if (!state.IfMade()) return;
  for (World& world : state->worlds) world.Step();
  state->contacts.Deliver();
}

void Physics::ShowPoses(float blend) {
  if (!state.IfMade()) return;
  for (World& world : state->worlds) world.ShowPoses(blend);
}

}  // namespace zv
