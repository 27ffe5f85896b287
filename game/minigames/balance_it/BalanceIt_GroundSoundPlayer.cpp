/*
 * Keeps one looping sound in step with the number of balls on the surface. Collision events move
 * the count up and down, and only its steps from 0 to 1 and from 1 to 0 touch the sound. Between
 * the end of a run and a continue, contacts are ignored.
 */
#include "game/minigames/balance_it/BalanceIt_GroundSoundPlayer.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/minigames/balance_it/BalanceIt_Markers.h"

namespace zv::balance_it {
namespace {

constexpr SoundOptions kRolling{.loop = true};

bool IsBall(const Collision& contact) { return contact.other.Object().Get<BalanceIt_Sphere>() != nullptr; }

}  // namespace

BalanceIt_GroundSoundPlayer::BalanceIt_GroundSoundPlayer(BalanceIt_Controller& controller, Collider& surface) {
  controller.GameFinished.Add(this, &BalanceIt_GroundSoundPlayer::FinishGame);
  controller.GameResumed.Add(this, &BalanceIt_GroundSoundPlayer::ContinueGame);
  surface.CollisionEntered.Add(this, &BalanceIt_GroundSoundPlayer::BallArrived);
  surface.CollisionExited.Add(this, &BalanceIt_GroundSoundPlayer::BallLeft);
}

void BalanceIt_GroundSoundPlayer::BallArrived(const Collision& contact) {
  if (_gameEnded || !IsBall(contact)) return;
  // With two balls the count goes 0, 1, 2, 1, 0: the loop starts once and stops once.
  if (_touchCount++ == 0) SoundManager::PlayOneShot(SoundTypes::BalanceIt_BallRolling, kRolling);
}

void BalanceIt_GroundSoundPlayer::BallLeft(const Collision& contact) {
  // The count must not fall below 0: from -1, the next arrival would not see 0 and the loop would
  // stay silent.
  if (_gameEnded || !IsBall(contact) || _touchCount == 0) return;
  if (--_touchCount == 0) SoundManager::StopSound(SoundTypes::BalanceIt_BallRolling);
}

void BalanceIt_GroundSoundPlayer::FinishGame() {
  _gameEnded = true;
  SoundManager::StopSound(SoundTypes::BalanceIt_BallRolling);
}

// The balls of the run were cleared away without leaving, and the new ones arrive from the start.
void BalanceIt_GroundSoundPlayer::ContinueGame() {
  _touchCount = 0;
  _gameEnded = false;
}

void BalanceIt_GroundSoundPlayer::OnDisable() {
  if (std::exchange(_touchCount, 0) > 0) SoundManager::StopSound(SoundTypes::BalanceIt_BallRolling);
}

}  // namespace zv::balance_it
