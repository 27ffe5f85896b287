#pragma once

#include "engine/animation/Ease.h"
#include "engine/physics/Body.h"
#include "game/kit/CameraRig.h"

namespace zv::rocket_twist {

/// The rocket: it spins on the spot, dashes the way it faces at each tap, and crashes on what it touches.
class RocketTwist_Arrow : public Component {
 public:
  /// Where it stands at the start, under the controller.
  static constexpr Vec3 kStart{0, 0, 0.848f};
  static constexpr float kDashLength = 2.5f;
  static constexpr float kDashTime = 0.3f;
  static constexpr float kCameraTime = 1;
  static constexpr float kLeastSpeedAfterContinue = 0.6f;
  static constexpr float kContinueSlowdown = 0.5f;

  /// A dash began.
  Event<> Dashed;
  /// A dash ended with the rocket unharmed, before its place is kept.
  Event<> DashCompleted;
  /// It met an obstacle and is gone; the obstacle's crash answer has been given.
  Event<> Crashed;

  /// `speed` is in full turns a second; the body is kinematic and the rocket starts inactive.
  RocketTwist_Arrow(Body3D& body, kit::CameraRig& cameraParent, float speed, Curve curve);

  /// Starts the endless spin; a change of speed shows from the next turn.
  void Rotate();
  void Move();
  /// Back where the last safe dash left it, a little slower, active and shown.
  void ContinueGame();

  void SetActive(bool isActive) { _gameActive = isActive; }
  bool IsActive() const { return _gameActive; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  Vec3 LastPos() const { return _lastPos; }
  /// The way it faces, in the world.
  Vec3 Facing() const;

 private:
  void OnTriggerEnter(Collider& other);
  void Crash(GameObject& obstacle);

  Body3D& _body;
  kit::CameraRig& _cameraParent;
  float _speed;
  Curve _curve;
  Tween _dash;
  Vec3 _lastPos = kStart;
  bool _gameActive = false;
};

}  // namespace zv::rocket_twist
