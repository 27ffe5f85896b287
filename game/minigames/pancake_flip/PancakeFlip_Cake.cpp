/*
 * Turns the pan checker's events into counted flips. Leaving the pan arms the next landing; a
 * landing compares the angle about z with the stored one, raises Flipped if it changed enough, and
 * then becomes the new reference whether it counted or not.
 */
#include "game/minigames/pancake_flip/PancakeFlip_Cake.h"

#include "engine/animation/Tween.h"

namespace zv::pancake_flip {
namespace {

constexpr float kFlipDegrees = 120;
constexpr float kFoldAbove = 300;
constexpr float kFreezeDelay = 1.5f;

}  // namespace

bool IsFlip(float lastEulerZ, float currentEulerZ) {
  float turn = std::abs(lastEulerZ - currentEulerZ);
  // Angles wrap at 360: from 350 to 10 the difference is 340, which folds to 20 and is no flip,
  // while 10 to 190 gives 180 and is one.
  if (turn > kFoldAbove) turn = std::abs(turn - 360);
  return turn > kFlipDegrees;
}

PancakeFlip_Cake::PancakeFlip_Cake(Body3D& body, PancakeFlip_FlipChecker& flipChecker, ParticleSystem& splash)
    : _body(body),
      _splash(splash),
      _startingPosition(Object().LocalPosition()),
      _startingRotation(Object().LocalRotation()) {
  flipChecker.EnterPan.Add(this, &PancakeFlip_Cake::EnterPan);
  flipChecker.ExitPan.Add(this, &PancakeFlip_Cake::ExitPan);
}

void PancakeFlip_Cake::Init() {
  _lastEulerZ = _currentEulerZ = Object().LocalEuler().z;
  _isOnAir = true;
}

void PancakeFlip_Cake::PutBack() {
  // Drops a freeze still pending from FreezeLater, which would otherwise stop the pancake in the
  // middle of the new run.
  Tween::Cancel(Object());
  _body.SetKinematic(true);
  Object().SetLocalPosition(_startingPosition);
  Object().SetLocalRotation(_startingRotation);
  _body.Settings().continuous = true;
  _body.SetKinematic(false);
  _body.Halt();
}

void PancakeFlip_Cake::FreezeLater() {
  Tween::DelayedCall(Object(), kFreezeDelay, [this] {
    _body.Settings().continuous = false;
    _body.SetKinematic(true);
    _body.Halt();
  });
}

void PancakeFlip_Cake::EnterPan() {
  // Coming in again without having left is not a second landing.
  if (!_isOnAir) return;
  _splash.Play();
  _isOnAir = false;
  _currentEulerZ = Object().LocalEuler().z;
  if (IsFlip(_lastEulerZ, _currentEulerZ)) Flipped.Raise();
  _lastEulerZ = _currentEulerZ;
}

}  // namespace zv::pancake_flip
