/*
 * Moves the held circle by a random walk of its target, which the circle chases by a growing share
 * of the gap on each physics step. The first primary press records the start position and raises
 * Started; losing the hold shrinks the circle and raises Failed. ResetGame then puts it back to be
 * pressed again. SetupMaxMinX has to run before play, since both x limits start at zero.
 */
#include "game/minigames/finger_rodeo/FingerRodeo_Circle.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::finger_rodeo {
namespace {

/// How far inside the screen's edge the circle's middle may wander.
constexpr float kEdgeMargin = 1.3f;
/// How far a target that would leave the area is pushed back in.
constexpr float kTurnBack = 1;
constexpr float kScaleTime = 0.2f;
/// The help's narrower area.
constexpr float kShrinkX = 0.4f;
constexpr float kShrunkYMin = -1.97f;
constexpr float kShrunkYMax = 1.4f;

}  // namespace

FingerRodeo_Circle::FingerRodeo_Circle(const Camera& camera, Settings settings)
    : _camera(camera), _settings(settings) {}

void FingerRodeo_Circle::SetupMaxMinX() {
  const float distance = Object().Position().z - _camera.Object().Position().z;
  const float x = _camera.ScreenToWorld({Screen::kWidth, 0}, distance).x - kEdgeMargin;
  _xMax = x;
  // Mirroring the right edge fits the screen only while the camera is centred on x = 0.
  _xMin = -x;
}

void FingerRodeo_Circle::ShrinkArea() {
  _xMax -= kShrinkX;
  _xMin = -_xMax;
  _settings.yMin = kShrunkYMin;
  _settings.yMax = kShrunkYMax;
}

void FingerRodeo_Circle::ResetGame() {
  _initialized = false;
  _failed = false;
  // The field holds the speed reached so far, not the one play began with: a hold lost at 0.4
  // resumes at 0.3.
  _settings.startSpeed *= 0.75f;
  Tween::Scale(Object(), 1, kScaleTime);
  Object().SetPosition(_initialPosition);
}

void FingerRodeo_Circle::OnPointerDown(const PointerEvent& event) {
  // A failed circle stays initialized, so further presses do nothing until ResetGame clears the
  // flag.
  if (event.isPrimary && !_initialized) Initialize();
}

void FingerRodeo_Circle::OnPointerExit(const PointerEvent& event) {
  if (event.isPrimary && IsHolding()) FailSequence();
}

void FingerRodeo_Circle::OnPointerUp(const PointerEvent& event) {
  if (event.isPrimary && IsHolding()) FailSequence();
}

void FingerRodeo_Circle::Initialize() {
  _targetTransform = _initialPosition = Object().Position();
  _initialized = true;
  Started.Raise();
  Tween::DelayedCall(Object(), _settings.verticalTutorialTime, [this] { _tutorialEnded = true; });
}

void FingerRodeo_Circle::OnPhysicsStep() {
  if (!IsHolding()) return;
  const float first = Random::Real(-1, 1);
  const float second = Random::Real(-1, 1);
  if (_tutorialEnded) {
    _targetTransform.x += first;
    _targetTransform.y += second;
  } else {
    _targetTransform.y += first;
  }

  _settings.startSpeed += _settings.speedIncreaseSpeed;
  // The stored speed keeps growing past 1; the clamp stops the circle from overshooting its
  // target.
  const float share = std::clamp(_settings.startSpeed, 0.0f, 1.0f);
  const Vec3 position = Object().Position();
  // The bounds turn the target back and do not clamp the circle. With a limit of 2, a position of
  // 1.95, a target of 3 and a share of 0.1, the prediction is 2.055; the target drops to 2 and the
  // circle moves to 1.955.
  const Vec3 predicted = position + (_targetTransform - position) * share;
  if (predicted.x > _xMax || predicted.x < _xMin) {
    _targetTransform.x += predicted.x > _xMax ? -kTurnBack : kTurnBack;
    VibrationManager::TransientVibration(0.7f, 0.6f);
  }
  if (predicted.y > _settings.yMax) {
    _targetTransform.y -= kTurnBack;
  } else if (predicted.y < _settings.yMin) {
    _targetTransform.y += kTurnBack;
  }
  Object().SetPosition(position + (_targetTransform - position) * share);
}

void FingerRodeo_Circle::FailSequence() {
  SoundManager::PlayOneShot(SoundTypes::SpikeBounce_Fail);
  Tween::Scale(Object(), 0, kScaleTime);
  // Set before Failed is raised, so the exit and the lift of one finger cannot fail the hold
  // twice.
  _failed = true;
  Failed.Raise();
}

}  // namespace zv::finger_rodeo
