#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace zv::rocket_twist {

/// What the rocket must not touch: the colliders on and below its object crash it.
class RocketTwist_Obstacle : public Component {
 public:
  explicit RocketTwist_Obstacle(Animator* animator = nullptr) : _animator(animator) {}

  /// The obstacle answers the crash, where it has a look that does.
  void FailAnim() {
    if (_animator) _animator->SetTrigger("Fail");
  }

 private:
  Ref<Animator> _animator;
};

}  // namespace zv::rocket_twist
