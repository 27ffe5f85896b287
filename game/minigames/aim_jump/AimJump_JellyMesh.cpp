/*
 * Bends the mesh at each physics step with one world-space spring per vertex. The untouched copy
 * taken in OnCreate gives every spring its target, and the result is blended back into local space
 * by height.
 */
#include "game/minigames/aim_jump/AimJump_JellyMesh.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace zv::aim_jump {
namespace {

/// A mesh scaled to nothing has no local space to put the vertices back into.
bool IsCollapsed(const GameObject& object) {
  constexpr float kNothing = 1e-3f;
  const Vec3 scale = glm::abs(object.WorldScale());
  return scale.x < kNothing || scale.y < kNothing || scale.z < kNothing;
}

}  // namespace

// Velocity is per step, not per second. With the default settings, a vertex at rest 1 away moves
// 0.75, then another 0.75, overshooting to 1.5 before it is pulled back: that is the wobble.
void AimJump_JellyMesh::JellyVertex::Shake(Vec3 target, float m, float s, float d) {
  Force = (target - Position) * s;
  velocity = (velocity + Force / m) * d;
  Position += velocity;
  if (glm::length(Force / m + Force + velocity) < 0.001f) Position = target;
}

void AimJump_JellyMesh::OnCreate() {
  OriginalMesh = renderer.GetMesh();
  const auto& vertices = OriginalMesh.vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    jv.emplace_back(static_cast<int>(i), Object().TransformPoint(vertices[i].position));
  }
  _lastPosition = Object().Position();
}

// The last position is renewed at every step, so the limit applies to a single step. Smaller moves
// leave the vertices behind to swing after the object; a wrap from x = 2 to -2 shifts them all by
// -4.
void AimJump_JellyMesh::FollowJump() {
  const Vec3 position = Object().Position();
  const Vec3 move = position - std::exchange(_lastPosition, position);
  if (glm::length(move) < kJumpDistance) return;
  for (JellyVertex& vertex : jv) vertex.Position += move;
}

void AimJump_JellyMesh::OnPhysicsStep() {
  FollowJump();
  const bool isCollapsed = IsCollapsed(Object());
  const Bounds3D bounds = renderer.WorldBounds();
  // The floor keeps a flat mesh from dividing by zero below.
  const float height = std::max(bounds.Size().y, 1e-4f);
  const Mat4& localToWorld = Object().LocalToWorld();
  // Unused when collapsed, where it has no inverse.
  const Mat4 worldToLocal = isCollapsed ? Mat4(1) : glm::inverse(localToWorld);
  // Bent afresh from the original at every step, in the renderer's own storage.
  std::vector<MeshVertex>& vertices = renderer.EditMesh().vertices;
  vertices = OriginalMesh.vertices;
  for (JellyVertex& vertex : jv) {
    MeshVertex& corner = vertices[vertex.ID];
    const Vec3 target = localToWorld * Vec4(corner.position, 1);
    if (isCollapsed) {
      // Starts the spring again on its target with no velocity, so that growing back begins
      // without a stretch.
      vertex = JellyVertex(vertex.ID, target);
      continue;
    }
    // At an Intensity of 1 this is 1 at the top of the bounds, 0.5 halfway and 0 at the bottom.
    const float intensity = glm::clamp(Intensity * (1 - (bounds.max.y - target.y) / height), 0.0f, 1.0f);
    vertex.Shake(target, Mass, stiffness, damping);
    corner.position = glm::mix(corner.position, Vec3(worldToLocal * Vec4(vertex.Position, 1)), intensity);
  }
}

}  // namespace zv::aim_jump
