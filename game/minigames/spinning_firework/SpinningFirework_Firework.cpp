/*
 * Moves the rocket between resting, flying and landing, and reports each change by an event. A tap
 * launches it, the physics step carries it along its own up direction, and a trigger with a new
 * target starts the landing. Two flags tell the phases apart: one covers the flight, the other
 * lasts until the landing is over and blocks taps. Initialize has to run once the rocket is on its
 * mount, as it reads the scale and the base from there.
 */
#include "game/minigames/spinning_firework/SpinningFirework_Firework.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::spinning_firework {

SpinningFirework_Firework::SpinningFirework_Firework(const Parts& parts)
    : _rocketMovingTransform(parts.rocketMovingTransform),
      _genericInputHandler(parts.genericInputHandler),
      _rb(parts.rb),
      _renderer(parts.renderer) {
  _rb.TriggerEntered.Add(this, &SpinningFirework_Firework::OnTrigger);
}

void SpinningFirework_Firework::Initialize() {
  // Kept before any landing shrinks the rocket, as the size to which it grows back.
  _scale = Object().LocalScale();
  _base = Object().Parent() ? Object().Parent()->GetInParents<SpinningFirework_RotatingTargets>() : nullptr;
  _genericInputHandler.PointerDowned.Add(this, &SpinningFirework_Firework::MoveFirework);
  _initialized = true;
}

void SpinningFirework_Firework::MoveFirework(const PointerEvent& /*event*/) {
  if (_isMoving) return;
  SoundManager::PlayOneShot(SoundTypes::SpinningFirework_RocketSound);
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  _isMoving = _isFlying = true;
  Object().SetParent(_rocketMovingTransform);
  Launched.Raise();
}

// The flight ends at the arrival, not with the landing after it, in which the rocket shrinks out of sight on purpose.
void SpinningFirework_Firework::OnPhysicsStep() {
  if (!_initialized || !_isFlying) return;
  // Leaving the view is what ends a run; there is no time limit or distance check.
  if (!_renderer.IsVisible()) return FailSequence();
  // The speed is in units per physics step: at 0.047, a way of 2 units takes about 43 steps.
  _rb.MovePosition(Vec2(Object().Position() + _speed * (Object().Rotation() * kUp)));
}

void SpinningFirework_Firework::OnTrigger(Collider& other) {
  auto* rotater = other.Object().GetInParents<SpinningFirework_RotatingTargets>();
  // The target that it leaves is behind it, and its collider is off in any case.
  if (!_isFlying || !rotater || rotater == _base.Get() || !other.IsEnabled()) return;
  // Cleared first, so that another trigger during the landing cannot count as a second arrival.
  _isFlying = false;
  _base = rotater;
  GameObject& rocket = Object();
  rocket.SetParent(rotater->Mount());
  _rb.Halt();
  FireworkScore.Raise(*rotater);
  // The rocket shrinks into the wheel's centre for 0.2 seconds, then grows on the mount for
  // another 0.2, so taps do nothing for 0.4 seconds.
  Tween::Move(rocket, rotater->Object().Position(), kLandTime);
  Tween::Scale(rocket, 0, kLandTime);
  Tween::DelayedCall(rocket, kLandTime, [this, &rocket] {
    rocket.SetLocalPosition(Vec3(0));
    rocket.SetLocalRotation(Quat(1, 0, 0, 0));
    Tween::Scale(rocket, _scale, kLandTime).SetEase(Ease::OutBack).OnComplete([this] { _isMoving = false; });
  });
}

void SpinningFirework_Firework::FailSequence() {
  // Stops the physics step from reporting the same loss again; StickToPlanet sets it once the
  // rocket has grown back.
  _initialized = false;
  _isMoving = _isFlying = false;
  _genericInputHandler.PointerDowned.Remove(this, &SpinningFirework_Firework::MoveFirework);
  FireworkCrashed.Raise();
}

void SpinningFirework_Firework::Reset(SpinningFirework_RotatingTargets& rotater) {
  // FailSequence took this handler off, so it is added once more here.
  _genericInputHandler.PointerDowned.Add(this, &SpinningFirework_Firework::MoveFirework);
  StickToPlanet(rotater);
}

void SpinningFirework_Firework::StickToPlanet(SpinningFirework_RotatingTargets& rotater) {
  GameObject& rocket = Object();
  // A tween still running would go on writing the position or scale that is set below.
  Tween::Cancel(rocket);
  _base = &rotater;
  rocket.SetParent(rotater.Mount());
  _rb.Halt();
  rocket.SetLocalPosition(Vec3(0));
  rocket.SetLocalRotation(Quat(1, 0, 0, 0));
  rocket.SetLocalScale(0);
  Tween::Scale(rocket, _scale, kLandTime).SetEase(Ease::OutBack).OnComplete([this] {
    _initialized = true;
    _isMoving = false;
  });
}

}  // namespace zv::spinning_firework
