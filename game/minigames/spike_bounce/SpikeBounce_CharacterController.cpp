/*
 * Turns taps and contacts into flight, and reports what happened through events. Taps and contacts
 * count only while _initialized is set: Initialize sets it and a deadly trigger clears it, so one
 * flight ends once. Reset then holds the body at the start until the next Initialize.
 */
#include "game/minigames/spike_bounce/SpikeBounce_CharacterController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::spike_bounce {

SpikeBounce_CharacterController::SpikeBounce_CharacterController(Body2D& rb, Settings settings)
    : _rb(rb), _settings(settings), _startingPosition(Object().LocalPosition()) {
  _rb.CollisionEntered.Add(this, &SpikeBounce_CharacterController::OnCollision);
  _rb.TriggerEntered.Add(this, &SpikeBounce_CharacterController::OnTrigger);
}

void SpikeBounce_CharacterController::Initialize() {
  _initialized = true;
  _rb.SetKinematic(false);
  MoveHorizontally();
}

void SpikeBounce_CharacterController::OnTap() {
  if (!_initialized) return;
  // This also drops a push that still waits for its step: two fingers at once flap no higher than one.
  _rb.Halt();
  // The halt took the level speed too, so it is set again. The fall is gone by now, and each flap
  // rises alike.
  MoveHorizontally();
  _rb.AddForce({0, _settings.upForceAmount});
  Flapped.Raise();
}

// Leaves _isGoingLeft as it was, so the next flight agrees with the way the look still faces.
void SpikeBounce_CharacterController::Reset() {
  _rb.SetKinematic(true);
  Object().SetLocalPosition(_startingPosition);
  WasReset.Raise();
}

void SpikeBounce_CharacterController::MoveHorizontally() {
  _rb.SetVelocity({_isGoingLeft ? -_settings.horizontalSpeed : _settings.horizontalSpeed, _rb.Velocity().y});
}

void SpikeBounce_CharacterController::OnCollision(const Collision& collision) {
  if (!_initialized || collision.other.Object().Layer() != kWallLayer) return;
  SoundManager::PlayOneShot(SoundTypes::SpikeBounce_Bounce);
  VibrationManager::Vibrate(HapticKind::Success);
  // Turned before the event, so listeners get the new direction: a bounce off the right wall
  // raises true.
  _isGoingLeft = !_isGoingLeft;
  CharacterScored.Raise(_isGoingLeft);
  MoveHorizontally();
}

void SpikeBounce_CharacterController::OnTrigger(Collider& other) {
  if (!_initialized || other.Object().Layer() != kWallLayer) return;
  // Cleared before the event, so a second spike touched in the same fall raises nothing.
  _initialized = false;
  SoundManager::PlayOneShot(SoundTypes::SpikeBounce_Fail);
  VibrationManager::Vibrate(HapticKind::Failure);
  CharacterDied.Raise();
}

}  // namespace zv::spike_bounce
