/*
 * Runs a round of tapping targets: "NewTarget" events from the animator spawn them, and they
 * report back through CorrectTap or TargetMiss. A hit raises the score, from which the animator's
 * speed multiplier is worked out; a miss costs health and can end the round. _collectables holds
 * the targets still in play, and _gameEnd blocks spawning after the end. Init comes first and
 * holds the animator still until StartGame.
 */
#include "game/minigames/target_hitter/TargetHitter_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::target_hitter {

void TargetHitter_Controller::Init() {
  SetDifficulty();
  _animator.SetSpeed(0);
  _animator.EventReached.Add(this, [this](const std::string& name) {
    if (name == "NewTarget") NewTarget();
  });
}

void TargetHitter_Controller::StartGame() {
  _gameEnd = false;
  // A second start before an end would otherwise listen twice.
  _inputHandler.Pressed.Remove(this, &TargetHitter_Controller::WrongPosition);
  _inputHandler.Pressed.Add(this, &TargetHitter_Controller::WrongPosition);
  _animator.SetSpeed(1);
  _animator.SetTrigger("Start");
}

// The multiplier follows from the score alone, so it carries over a continue: 10 hits give 1 +
// 0.03 * 10 = 1.3.
void TargetHitter_Controller::SetDifficulty() {
  _animator.SetFloat("Multiplier", 1 + kSpeedUpPerHit * static_cast<float>(_score.Value()));
}

void TargetHitter_Controller::NewTarget() {
  if (_gameEnd) return;
  TargetHitter_Target& target = TargetHitter_Target::AddTo(_collectableParent, RandomPosition(), *this);
  _collectables.push_back(&target);
  target.Init();
}

Vec2 TargetHitter_Controller::RandomPosition() const { return {Random::Int(-386, 386), Random::Int(-650, 375)}; }

void TargetHitter_Controller::CorrectTap(TargetHitter_Target& clicked) {
  SoundManager::PlayOneShotWithRandomPitch(SoundTypes::TargetHitter_Hit, 0.85f, 1.15f);
  VibrationManager::Vibrate(HapticKind::Selection);
  _score.Add();
  Forget(clicked);
  SetDifficulty();
  TargetHit.Raise(clicked.Object().LocalPosition());
}

void TargetHitter_Controller::TargetMiss(TargetHitter_Target& missed) {
  VibrationManager::Vibrate(HapticKind::Failure);
  // Forgotten first, so that LevelEnd does not also close this target, which Miss destroys itself.
  Forget(missed);
  TargetMissed.Raise(missed.Object().LocalPosition());
  // Health starts at 1 and a continue does not refill it; the next miss takes it to -1, which
  // still ends the run.
  if (--_health <= 0) LevelEnd();
}

void TargetHitter_Controller::WrongPosition() {
  VibrationManager::Vibrate(HapticKind::Failure);
  WrongTapped.Raise();
}

void TargetHitter_Controller::LevelEnd() {
  if (_gameEnd) return;
  _gameEnd = true;
  _animator.SetTrigger("End");
  _inputHandler.Pressed.Remove(this, &TargetHitter_Controller::WrongPosition);
  for (TargetHitter_Target* target : std::exchange(_collectables, {})) target->Close();
  _score.Finish();
}

void TargetHitter_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    _jokerActivated = true;
    return;
  }
  // Searches the children, not _collectables: LevelEnd has emptied that list while its targets may
  // still be shrinking.
  for (TargetHitter_Target* target : _collectableParent.GetAllInChildren<TargetHitter_Target>()) {
    target->Object().Destroy();
  }
  _collectables.clear();
  _gameEnd = false;
  SetDifficulty();
  _animator.SetSpeed(0);
  // The restart target neither grows nor times out: the spawning resumes once it is hit.
  TargetHitter_Target& restart = TargetHitter_Target::AddTo(_collectableParent, {0, 0}, *this);
  _collectables.push_back(&restart);
  // The press also reaches OnClick, so it scores a hit and closes this target like the others.
  restart.GetButton().Clicked.Add(this, &TargetHitter_Controller::StartGame);
}

}  // namespace zv::target_hitter
