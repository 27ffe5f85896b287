#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Body.h"
#include "game/kit/CameraRig.h"

namespace zv::impossible_run {

/// The runner: it speeds up to a run, changes its speed at random every three seconds, jumps in a time that follows
/// the speed, and falls at the first hurdle that it touches.
class ImpossibleRun_Man : public Component {
 public:
  static constexpr float kLeastSpeed = 3;
  static constexpr float kSpeedUpTime = 1;
  static constexpr float kSpeedChangeTime = 3;
  static constexpr float kJumpHeight = 0.75f;
  static constexpr float kCameraSmooth = 0.7f;
  static constexpr float kFallenCameraSmooth = 0.5f;
  static constexpr float kSlowDownTime = 1;
  static constexpr float kSecondChanceSlowdown = 2;

  struct Parts {
    Animator& animator;
    Body3D& rb;
    GameObject& character;  ///< Moves up and down in a jump.
    kit::CameraRig& camera;
  };

  /// The distance run so far, at every physics step while it runs.
  Event<float> DistanceChanged;
  Event<> Jumped;
  Event<> Landed;
  /// It has stopped after a fall; the distance is final.
  Event<float> Stopped;
  /// It touched a hurdle without the shield.
  Event<> Fell;

  /// `runSpeed` is the speed before the start.
  ImpossibleRun_Man(const Parts& parts, float runSpeed);

  void StartGame();
  void Jump();
  void Die();
  void EndLevel();
  void ReadyForSecondChance();

  /// The speed after a change of `change`, which is never below the least.
  static float ChangedSpeed(float speed, float change);
  /// Of each half of a jump at that speed.
  static float JumpTimeFor(float speed);

  float RunSpeed() const { return _runSpeed; }
  float JumpTime() const { return _jumpTime; }
  bool IsJumping() const { return _jumping; }
  bool HasEnded() const { return _gameEnd; }
  float Distance() const { return Object().LocalPosition().x; }

 private:
  void OnPhysicsStep() override;
  void SpeedUp();

  Animator& _animator;
  Body3D& _rb;
  GameObject& _character;
  kit::CameraRig& _camera;
  float _runSpeed;
  float _cameraSmooth = kCameraSmooth;
  float _jumpTime = 0.45f;
  bool _jumping = false;
  bool _gameEnd = false;
  bool _isRunning = false;  ///< Its speed and distance are kept up at every physics step.
};

}  // namespace zv::impossible_run
