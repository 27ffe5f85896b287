/*
 * Moves the rocket with tweens and reports what befalls it. The endless spin and the dash run side
 * by side: Move reads the facing of the moment and dashes along it. A completed dash is announced
 * and its end kept as the place to return to, while a trigger contact with an obstacle leads to
 * Crash. _gameActive separates a live rocket from a crashed one.
 */
#include "game/minigames/rocket_twist/RocketTwist_Arrow.h"

#include "engine/physics/Collider.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/minigames/rocket_twist/RocketTwist_Obstacle.h"

namespace zv::rocket_twist {
namespace {

constexpr float kLowestPitch = 0.75f;
constexpr float kHighestPitch = 1.25f;

}  // namespace

RocketTwist_Arrow::RocketTwist_Arrow(Body3D& body, kit::CameraRig& cameraParent, float speed, Curve curve)
    : _body(body), _cameraParent(cameraParent), _speed(speed), _curve(std::move(curve)) {
  _body.TriggerEntered.Add(this, &RocketTwist_Arrow::OnTriggerEnter);
}

Vec3 RocketTwist_Arrow::Facing() const { return Object().Rotation() * kUp; }

void RocketTwist_Arrow::Rotate() {
  // Each turn starts the next and reads _speed afresh: at 0.4 a turn lasts 2.5 s, at 0.8 only 1.25
  // s.
  Tween::RotateBy(Object(), kForward, 360, 1 / _speed).OnComplete([this] { Rotate(); });
}

void RocketTwist_Arrow::Move() {
  SoundManager::PlayOneShotWithRandomPitch(SoundTypes::RocketTwist_Movement, kLowestPitch, kHighestPitch);
  // Fixed at the tap, so the dash is a straight line although the rocket goes on turning.
  const Vec3 target = Object().Position() + kDashLength * Facing();
  // A new dash takes over from one under way, from where the rocket is; the spin goes on.
  _dash.Cancel();
  _dash = Tween::Move(Object(), target, kDashTime).SetEase(_curve).OnComplete([this] {
    DashCompleted.Raise();
    if (_gameActive) _lastPos = Object().LocalPosition();
  });
  // The camera heads for the end of the dash, and takes 1 s where the dash takes 0.3 s, so it
  // glides after the kick.
  _cameraParent.ClimbTo(target.y, kCameraTime);
  Dashed.Raise();
}

void RocketTwist_Arrow::ContinueGame() {
  // Takes off half a turn a second but stops at 0.6: 1.5 becomes 1, and 0.9 becomes 0.6.
  _speed = std::max(kLeastSpeedAfterContinue, _speed - kContinueSlowdown);
  Object().SetLocalPosition(_lastPos);
  _gameActive = true;
  // Must follow the move back, since it reads the rocket's new height.
  _cameraParent.JumpToY(Object().Position().y);
  Object().SetActive(true);
}

void RocketTwist_Arrow::OnTriggerEnter(Collider& other) {
  // Crash clears the flag first, so touching a second collider cannot end the run twice.
  if (!_gameActive) return;
  // The collider may belong to a part of a gate, so the obstacle is looked for up through its
  // parents.
  if (auto* obstacle = other.Object().GetInParents<RocketTwist_Obstacle>()) Crash(obstacle->Object());
}

void RocketTwist_Arrow::Crash(GameObject& obstacle) {
  SoundManager::PlayOneShot(SoundTypes::RocketTwist_Fail);
  _gameActive = false;
  // Ends the spin as well as the dash, so a continue has to call Rotate again.
  Tween::Cancel(Object());
  obstacle.Get<RocketTwist_Obstacle>()->FailAnim();
  Crashed.Raise();
  Object().SetActive(false);
}

}  // namespace zv::rocket_twist
