/*
 * Holds the state of a run. A defuse scores and sets off the delay before misses count; a counted
 * miss sets the end flag at once, then stops the spawner and the turret and finishes the score
 * after a second delay. A continue clears that state, and the run warms up again.
 */
#include "game/minigames/air_catch/AirCatch_Controller.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"

namespace zv::air_catch {
namespace {

constexpr float kTurretShowTime = 0.5f;

}  // namespace

void AirCatch_Controller::Init() {
  _score.Set(0);
  _targetController.Init(*this);
}

void AirCatch_Controller::CorrectTap(AirCatch_Target& /*target*/) {
  // Only the first defuse of a warm-up starts the count, so none from before an end can start the next warm-up early.
  if (!_gameStarted && !Tween::IsTweening(Object())) {
    Tween::DelayedCall(Object(), kCountingDelay, [this] { _gameStarted = true; });
  }
  // The turret starts with the first defuse after it has grown in; Init ignores later calls.
  if (_jokerActivated) _joker.Init();
  _score.Add();
  Defused.Raise();
}

void AirCatch_Controller::TargetMiss(AirCatch_Target& target) {
  // A second bomb that lands within the end delay stops here, so the run ends once.
  if (!_gameStarted || _gameEnd) return;
  _gameEnd = true;
  VibrationManager::Vibrate(HapticKind::Failure);
  target.Explode();
  Exploded.Raise(target.Object().LocalPosition());
  Tween::DelayedCall(Object(), kEndDelay, [this] {
    EndLevel();
    _score.Finish();
  });
}

void AirCatch_Controller::EndLevel() {
  _targetController.EndLevel();
  _joker.GameEnd = true;
  // After a continue, misses are free again until a new defuse and its delay.
  _gameStarted = false;
}

void AirCatch_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    GameObject& turret = _joker.Object();
    turret.SetActive(true);
    turret.SetLocalScale(0);
    Tween::Scale(turret, 1, kTurretShowTime).SetEase(Ease::OutBack).OnComplete([this] { _jokerActivated = true; });
    return;
  }
  _targetController.Init(*this);
  for (AirCatch_Target* bomb : _targetController.TargetParent().GetAllInChildren<AirCatch_Target>()) {
    bomb->Object().Destroy();
  }
  _targetController.Targets.clear();
  _targetController.GameContinue();
  _joker.GameEnd = false;
  _gameEnd = false;
}

}  // namespace zv::air_catch
