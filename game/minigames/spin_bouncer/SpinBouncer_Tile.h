#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace zv::spin_bouncer {

class SpinBouncer_Character;

/// One tile of the ring: while active, its trigger above it lets the ball bounce.
class SpinBouncer_Tile : public Component {
 public:
  static constexpr const char* kActivate = "Activate";
  static constexpr const char* kDeactivate = "Deactivate";
  /// After a deactivation, the tile is drawn for as long as its clip takes it away.
  static constexpr float kHideDelay = 0.3f;

  /// `animator` has clips that the triggers "Activate" and "Deactivate" start; `collider` is the trigger above it.
  SpinBouncer_Tile(Animator& animator, Collider& collider, MeshRenderer& mesh)
      : _animator(animator), _collider(collider), _mesh(mesh) {}

  void Init(SpinBouncer_Character& character);
  void Activate(bool activate);
  bool IsActive() const { return isActive; }

 private:
  Animator& _animator;
  Collider& _collider;
  MeshRenderer& _mesh;
  Ref<SpinBouncer_Character> _character;
  bool isActive = true;
};

}  // namespace zv::spin_bouncer
