/*
 * Takes a prize wheel through its life: it grows in, spins, celebrates and shrinks away.
 * RotateWheel settles the winner before anything moves, then a tween feeds angles to TurnTo until
 * Celebrate hands control to the winning slice. _rotateStarted stays set until that slice reports
 * back, so two spins cannot overlap.
 */
#include "game/microgames/wheel/Wheel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::wheel {
namespace {

constexpr float kScaleTime = 0.5f;
constexpr float kSpinTime = 3;
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 4;
/// How far from a slice's middle the pointer may come to rest.
constexpr float kJitter = 22.5f;
constexpr float kHapticStep = 10;
constexpr float kPointerKick = 24;

}  // namespace

Wheel::Wheel(const WheelParts& parts) : _parts(parts) {
  _parts.wheelObject.SetLocalEuler(kForward * kBaseAngle);
  Object().SetLocalScale(0);
  Object().SetActive(false);
}

Tween Wheel::ScaleTo(float scale, Ease ease) {
  _scaleTween.Cancel();
  return _scaleTween = Tween::Scale(Object(), scale, kScaleTime).SetEase(ease).Unscaled();
}

void Wheel::Initialize(Action action) {
  Object().SetActive(true);
  const Tween growth = ScaleTo(1, Ease::OutBack);
  if (action) growth.OnComplete(std::move(action));
}

void Wheel::Deactivate(Action action) {
  ScaleTo(0, Ease::InBack).OnComplete([this] { Object().SetActive(false); }).OnComplete(std::move(action));
}

int Wheel::PickOffset() const { return Random::Int(0, kSliceCount); }

void Wheel::RotateWheel() {
  if (std::exchange(_rotateStarted, true)) return;
  OnSpinStarted();
  const int offset = PickOffset();
  // Whole turns add multiples of kSliceCount, so offset alone decides the winner. The slices lie
  // clockwise and the disc turns clockwise too, hence the reversed index: with offset 2 and 3
  // turns, steps is 20, the target is -1230 before the jitter, and slices[4] stops under the
  // pointer.
  const int steps = offset + kSliceCount * Random::Int(kFewestTurns, kMostTurns + 1);
  const float target = kBaseAngle - kSliceAngle * static_cast<float>(steps) - Random::Real(-kJitter, kJitter);
  Slice* winner = _parts.slices[static_cast<size_t>((kSliceCount - offset) % kSliceCount)];

  _lastRotZ = kBaseAngle;
  Tween::Value(Object(), kBaseAngle, target, kSpinTime, [this](float degrees) { TurnTo(degrees); })
      .SetEase(Ease::OutExpo)
      .Unscaled()
      .OnComplete([this, winner] { Celebrate(*winner); });
}

void Wheel::TurnTo(float degrees) {
  _parts.wheelObject.SetLocalEuler(kForward * degrees);
  if (_lastRotZ - degrees >= kHapticStep) {
    _lastRotZ = degrees;
    VibrationManager::Vibrate(HapticKind::MediumImpact);
  }

  // The peg between two slices flicks the pointer as it passes.
  const int peg = static_cast<int>(-degrees / kSliceAngle);
  // The angle falls from -30, so peg starts at 0 and goes up by one at each multiple of 60. A fast
  // frame that passes several pegs still gives one click and one kick.
  if (std::exchange(_lastPeg, peg) == peg) return;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress, {.pitch = 1.6f, .volume = 0.6f});
  Tween::Cancel(_parts.pointer);
  _parts.pointer.SetLocalEuler(kForward * kPointerKick);
  Tween::RotateLocal(_parts.pointer, Vec3(0), 0.25f).SetEase(Ease::OutBack).Unscaled();
}

void Wheel::Celebrate(Slice& winner) {
  _parts.particles.SetActive(true);
  SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  winner.OnSelected([this] {
    // Cleared before the event is raised, so a listener may start the next spin at once.
    _rotateStarted = false;
    OnTurnComplete.Raise();
  });
}

void RewardedWheel::SetRewObject(const RewardedObjectSettings::Model& model) {
  _mainSlice.SetRewObject(model);
  // From here on PickOffset gives 0, which ends the spin on slices[0].
  _notPickedYet = true;
}

// The idle sparkle is put back to its start and held there.
void RewardedWheel::OnSpinStarted() {
  _animator.SetFloat(kShineSpeed, 0);
  _animator.Play(kShineClip);
}

}  // namespace zv::wheel
