/*
 * Runs the game from tap to loss and on through a continue. The first tap starts the clock, the
 * ball and a level; from then on each level's SequnceEnded calls StartNextLevel, until the ball's
 * Crashed leads to FinishGameplay. _gameStarted gates that chain, and _currentLevel counts on
 * through a continue, so play resumes with the level after the lost one. InitGameplay must come
 * first, as it is what makes the tap heard.
 */
#include "game/minigames/dodge/Dodge_GameplayManager.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::dodge {
namespace {

constexpr float kEndDelay = 1;

}  // namespace

Dodge_GameplayManager::Dodge_GameplayManager(Parts parts) : _parts(std::move(parts)) {
  _parts.shield.Ended.Add(this, &Dodge_GameplayManager::JokerEnded);
  // Each level starts the next once, however often the list comes round.
  for (Dodge_LevelBase* level : _parts.levels) level->SequnceEnded.Add(this, &Dodge_GameplayManager::StartNextLevel);
}

void Dodge_GameplayManager::InitGameplay() { _parts.tapToStart.Pressed.Add(this, &Dodge_GameplayManager::StartGame); }

void Dodge_GameplayManager::StartGame() {
  // The same tap event later serves ResumeGame, so this handler has to go, or a continue would
  // start the whole run again.
  _parts.tapToStart.Pressed.Remove(this, &Dodge_GameplayManager::StartGame);
  _gameStarted = true;
  _parts.clock.Run();
  _parts.tapToStart.Close();
  _parts.characterController.Crashed.Add(this, &Dodge_GameplayManager::FinishGameplay);
  _parts.characterController.Initialize();
  StartNextLevel();
  // Help taken before the first tap has its shield up already, but its time is counted from here.
  if (_jokerActivated) JokerAnim();
}

void Dodge_GameplayManager::StartNextLevel() {
  // A level's timer may still run out in the second after a loss, and must not start another level
  // then.
  if (!_gameStarted) return;
  // With 12 levels, a count of 12 comes round to index 0. The list must not be empty, as its size
  // is the divisor.
  Dodge_LevelBase& level = *_parts.levels[_currentLevel % _parts.levels.size()];
  level.Object().SetActive(true);
  level.StartLevel();
  ++_currentLevel;
}

Dodge_LevelBase& Dodge_GameplayManager::LastStartedLevel() const {
  // The count was raised after the start, so a count of 1 means index 0; at least one level must
  // have been started.
  return *_parts.levels[(_currentLevel - 1) % _parts.levels.size()];
}

void Dodge_GameplayManager::FinishGameplay() {
  _gameStarted = false;
  _parts.clock.Stop();
  VibrationManager::Vibrate(HapticKind::Failure);
  GameFinished.Raise();
  Tween::DelayedCall(Object(), kEndDelay, [this] {
    LastStartedLevel().Object().SetActive(false);
    _parts.characterController.Object().SetActive(false);
    _parts.clock.Finish();
  });
}

void Dodge_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return RestartGame();
  _jokerActivated = true;
  _parts.jokerCollider.SetEnabled(false);
  _parts.characterController.ActivateJoker(true);
  _parts.shield.Raise();
  SoundManager::PlayOneShot(SoundTypes::Dodge_Shield);
  if (_gameStarted) JokerAnim();
}

void Dodge_GameplayManager::JokerAnim() { _parts.shield.Count(); }

void Dodge_GameplayManager::JokerEnded() {
  _parts.characterController.ActivateJoker(false);
  _jokerActivated = false;
  _parts.jokerCollider.SetEnabled(true);
}

void Dodge_GameplayManager::RestartGame() {
  // A continue may come before the end delay is over; the pending call would hide the ball and
  // finish the clock.
  Tween::Cancel(Object());
  _parts.characterController.Object().SetActive(true);
  _parts.characterController.Restart();
  // The level of the loss goes at once, so that nothing of it stands on the ball when the clock runs again.
  LastStartedLevel().EndLevelInstant();
  // The clock waits for the player, who may still be looking away after the ad.
  _parts.tapToStart.Open();
  _parts.tapToStart.Pressed.Add(this, &Dodge_GameplayManager::ResumeGame);
}

void Dodge_GameplayManager::ResumeGame() {
  _parts.tapToStart.Pressed.Remove(this, &Dodge_GameplayManager::ResumeGame);
  _parts.tapToStart.Close();
  _gameStarted = true;
  _parts.clock.Resume();
  StartNextLevel();
}

}  // namespace zv::dodge
