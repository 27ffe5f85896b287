/*
 * Drives the runner by a speed that tweens change and each physics step turns into velocity.
 * StartGame leads into a chain of random changes; Die breaks the chain and eases the speed to
 * nothing, so the body still moves for a second after the fall. ReadyForSecondChance has to come
 * before another StartGame, as it clears the ended state.
 */
#include "game/minigames/impossible_run/ImpossibleRun_Man.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::impossible_run {
namespace {

// Seconds for each half, so the quickest jump lasts 0.5 from take-off to landing.
constexpr float kFastestJumpTime = 0.25f;

}  // namespace

ImpossibleRun_Man::ImpossibleRun_Man(const Parts& parts, float runSpeed)
    : _animator(parts.animator),
      _rb(parts.rb),
      _character(parts.character),
      _camera(parts.camera),
      _runSpeed(runSpeed) {}

float ImpossibleRun_Man::ChangedSpeed(float speed, float change) { return std::max(speed + change, kLeastSpeed); }

float ImpossibleRun_Man::JumpTimeFor(float speed) {
  if (0.45f - 0.035f * (speed - 3) < kFastestJumpTime) return kFastestJumpTime;
  return 0.45f - 0.035f * (speed - 5);
}

void ImpossibleRun_Man::StartGame() {
  _animator.SetTrigger("Start");
  Tween::Value(Object(), _runSpeed, kLeastSpeed, kSpeedUpTime, [this](float speed) {
    _runSpeed = speed;
  }).OnComplete([this] { SpeedUp(); });
  _isRunning = true;
  _camera.Chase(Object(), _cameraSmooth);
}

void ImpossibleRun_Man::OnPhysicsStep() {
  if (!_isRunning) return;
  _rb.SetVelocity({_runSpeed, 0, 0});
  DistanceChanged.Raise(Distance());
}

void ImpossibleRun_Man::SpeedUp() {
  if (_gameEnd) return;
  // Adds from -1 to about 2, in hundredths and half a unit on average, so the speed drifts
  // upwards: 5 may become 4.3 or 6.8.
  _runSpeed = ChangedSpeed(_runSpeed, Random::Int(-100, 200) / 100.0f);
  Tween::DelayedCall(Object(), kSpeedChangeTime, [this] {
    _jumpTime = JumpTimeFor(_runSpeed);
    SpeedUp();
  });
}

void ImpossibleRun_Man::Jump() {
  // A tap in the air is dropped, not kept for the landing.
  if (_jumping) return;
  SoundManager::PlayOneShot(SoundTypes::ImpossibleRun_Jump);
  VibrationManager::Vibrate(HapticKind::Selection);
  _animator.SetTrigger("Jump");
  _jumping = true;
  Jumped.Raise();
  // The inner object rises and takes the hit box with it, while the body stays at its height.
  Tween::MoveLocalY(_character, kJumpHeight, _jumpTime).SetEase(Ease::OutQuad).PingPong(1).OnComplete([this] {
    _jumping = false;
    VibrationManager::Vibrate(HapticKind::RigidImpact);
    Landed.Raise();
  });
}

void ImpossibleRun_Man::Die() {
  // A second hurdle met while it slows down is no second fall.
  if (_gameEnd) return;
  VibrationManager::Vibrate(HapticKind::Failure);
  SoundManager::PlayOneShot(SoundTypes::ImpossibleRun_Gameover);
  _gameEnd = true;
  // The wait for the next change goes, so that a continue within it starts one chain of changes, not two.
  Tween::Cancel(Object());
  _cameraSmooth = kFallenCameraSmooth;
  _camera.SetSmoothing(_cameraSmooth);
  _animator.SetTrigger("Die");
  Fell.Raise();
  // Started after the cancel above, which would otherwise stop this tween too, and Stopped would
  // never be raised.
  Tween::Value(Object(), _runSpeed, 0, kSlowDownTime, [this](float speed) { _runSpeed = speed; }).OnComplete([this] {
    EndLevel();
    Stopped.Raise(Distance());
  });
}

void ImpossibleRun_Man::EndLevel() {
  _isRunning = false;
  // With the physics step no longer setting it, the last velocity would carry the body on.
  _rb.SetVelocity(Vec3(0));
  _camera.StopChasing();
}

void ImpossibleRun_Man::ReadyForSecondChance() {
  // After a full stop the speed is 0, so 0 - 2 is lifted to 3 and the run goes on at the least
  // speed.
  _runSpeed = std::max(_runSpeed - kSecondChanceSlowdown, kLeastSpeed);
  _gameEnd = false;
  _animator.SetTrigger("Init");
}

}  // namespace zv::impossible_run
