#pragma once

#include "engine/scene/GameObject.h"

namespace zv::aim_jump {

/// The character's eye: its pupil follows a point of the world.
class AimJump_Eye : public Component {
 public:
  /// How far the pupil may stray from the eye's middle, in the eye's own units.
  static constexpr float kReach = 1.5f;

  explicit AimJump_Eye(GameObject& eye) : _eye(eye) {}

  /// Turns the pupil halfway towards the point.
  void SetEyePos(Vec3 pos) {
    const Vec3 offset = pos - Object().Position();
    _target = {glm::clamp(offset.x, -kReach, kReach), glm::clamp(offset.y, -kReach, kReach), 0};
    _eye.SetLocalPosition(glm::mix(_eye.LocalPosition(), _target, 0.5f));
  }

 private:
  GameObject& _eye;  ///< The pupil.
  Vec3 _target{0};
};

}  // namespace zv::aim_jump
