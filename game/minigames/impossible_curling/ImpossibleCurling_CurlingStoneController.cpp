/*
 * Turns one press and release into one throw. The press starts the charge, which OnUpdate sweeps
 * up and down, and the release turns the level it stood at into a push. OnUpdate then serves a
 * second purpose: once the delayed call has armed the check, it watches the body's speed and
 * reports the rest.
 */
#include "game/minigames/impossible_curling/ImpossibleCurling_CurlingStoneController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::impossible_curling {
namespace {

/// How long the stone slides before its rest is checked.
constexpr float kRestCheckDelay = 2;
/// Below this speed the stone is at rest.
constexpr float kRestSpeed = 0.01f;

}  // namespace

ImpossibleCurling_CurlingStoneController::ImpossibleCurling_CurlingStoneController(InputEventHandler& input,
                                                                                   Body2D& body, Bar bar,
                                                                                   Settings settings)
    : _inputEventHandler(input), _rb(body), _bar(bar), _settings(settings) {}

void ImpossibleCurling_CurlingStoneController::Initialize() {
  _inputEventHandler.PointerDowned.Add(this, &ImpossibleCurling_CurlingStoneController::OnTap);
  _inputEventHandler.PointerUpped.Add(this, &ImpossibleCurling_CurlingStoneController::OnRelease);
  UpdateBarFillAmount(0);
}

void ImpossibleCurling_CurlingStoneController::OnTap(const PointerEvent&) {
  // Each handler takes itself off, so a second press cannot start the charge again.
  _inputEventHandler.PointerDowned.Remove(this, &ImpossibleCurling_CurlingStoneController::OnTap);
  _isHolding = true;
}

void ImpossibleCurling_CurlingStoneController::OnUpdate() {
  if (_isHolding) {
    // At 0.9 fill units a second, a sweep from end to end takes about 1.1 seconds. Overshoot is
    // cut off at either end before the direction turns.
    _barFillAmount += _settings.barFillingSpeed * Time::Delta() * (_isIncreasing ? 1 : -1);
    if (_barFillAmount >= 1) {
      _barFillAmount = 1;
      _isIncreasing = false;
    } else if (_barFillAmount <= 0) {
      _barFillAmount = 0;
      _isIncreasing = true;
    }
    UpdateBarFillAmount(_barFillAmount);
    VibrationManager::TransientVibration(0.6f * _barFillAmount, 0.25f);
  }
  // The check disarms itself, so that the rest is reported once however long the stone lies still.
  if (_checkForCompletion && glm::length(_rb.Velocity()) < kRestSpeed) {
    _checkForCompletion = false;
    FinishedRolling.Raise();
  }
}

void ImpossibleCurling_CurlingStoneController::UpdateBarFillAmount(float fillRate) {
  GameObject& filler = _bar.filler.Object();
  // The inset is taken off both sides: with a frame of 700 and an inset of 12, half a bar is 676 *
  // 0.5 = 338 wide.
  _bar.filler.SetWidth((_bar.frame.Width() - 2 * filler.LocalPosition().x) * fillRate);
}

void ImpossibleCurling_CurlingStoneController::OnRelease(const PointerEvent&) {
  SoundManager::PlayOneShot(SoundTypes::ImpossibleCurling_Throw);
  _inputEventHandler.PointerUpped.Remove(this, &ImpossibleCurling_CurlingStoneController::OnRelease);
  _isHolding = false;
  _hasThrown = true;
  _bar.frame.Object().SetActive(false);
  // With the rink's numbers a full bar gives 30 * 1.2 * 20 = 720 of momentum, so 36 units a
  // second, which the drag spends over about 30 units. Half a bar reaches about 15.
  _rb.AddForce({_settings.forceMultiplier * _barFillAmount, 0});
  // Checked at once, a stone that the physics has not yet moved would pass for one at rest.
  Tween::DelayedCall(Object(), kRestCheckDelay, [this] { _checkForCompletion = true; });
  StartedRolling.Raise();
}

}  // namespace zv::impossible_curling
