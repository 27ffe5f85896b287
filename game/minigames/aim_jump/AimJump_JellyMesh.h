#pragma once

#include <vector>

#include "engine/render/mesh/MeshRenderer.h"

namespace zv::aim_jump {

/// Makes the mesh of its object's renderer wobble like jelly: every vertex is a damped spring that chases the place
/// it would have on a rigid body. The top of the mesh wobbles fully, the bottom not at all.
class AimJump_JellyMesh : public Component {
 public:
  struct JellyVertex {
    JellyVertex(int _id, Vec3 _pos) : ID(_id), Position(_pos) {}

    /// One step of the spring towards `target`, with mass `m`, stiffness `s` and damping `d`.
    void Shake(Vec3 target, float m, float s, float d);

    int ID;
    Vec3 Position;  ///< In the world.
    Vec3 velocity{0};
    Vec3 Force{0};
  };

  /// A move further than this in one step is a jump to a new place, which the vertices follow at once.
  static constexpr float kJumpDistance = 1;

  explicit AimJump_JellyMesh(MeshRenderer& renderer) : renderer(renderer) {}

  float Intensity = 1;
  float Mass = 1;
  float stiffness = 1;
  float damping = 0.75f;

  const std::vector<JellyVertex>& Vertices() const { return jv; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  /// Carries the springs along when the object has been put somewhere else, rather than moved there.
  void FollowJump();

  Mesh OriginalMesh;
  MeshRenderer& renderer;
  std::vector<JellyVertex> jv;
  Vec3 _lastPosition{0};
};

}  // namespace zv::aim_jump
