#pragma once

#include "game/minigames/impossible_run/ImpossibleRun_Man.h"

namespace zv::impossible_run {

/// The runner: a round athlete in a blue vest and a red headband, with the clips "Idle", "Run", "Jump", "Fall" and
/// the triggers "Start", "Jump", "Die" and "Init".
struct Runner {
  /// Of its collider, on the part that jumps: a little narrower than it looks, so that a toe is forgiven.
  static constexpr Vec3 kHitBox{0.4f, 1.1f, 0.6f};
  static constexpr float kHitBoxBottom = 0.05f;
  static constexpr float kStartSpeed = 0;

  /// Its look and animator on `character`, with the sprint's gaits "Walk" and "SpeedRun" besides.
  static Animator& AddLook(GameObject& character);
  static ImpossibleRun_Man& AddTo(GameObject& track, kit::CameraRig& camera);
};

}  // namespace zv::impossible_run
