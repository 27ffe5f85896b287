/*
 * Keeps the run going: taps become dashes, and each completed dash is checked for gates passed. A
 * passed gate scores, speeds up the spin and is replaced by a new one at the top. _activeObstacles
 * holds the gates ahead from lowest to highest, and _passedObstacles those below until they are
 * far enough to destroy. Init serves both a fresh start and a continue.
 */
#include "game/minigames/rocket_twist/RocketTwist_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::rocket_twist {

RocketTwist_Controller::RocketTwist_Controller(const Parts& parts, std::vector<ObstacleTemplate> obstaclePrefabs)
    : _inputHandler(parts.inputHandler),
      _score(parts.score),
      _arrow(parts.arrow),
      _joker(parts.joker),
      _obstaclePrefabs(std::move(obstaclePrefabs)) {
  _arrow.DashCompleted.Add(this, &RocketTwist_Controller::CheckObstacles);
  _arrow.Crashed.Add(this, &RocketTwist_Controller::EndLevel);
}

void RocketTwist_Controller::Init() {
  // Paired with the removal in EndLevel, so taps reach the rocket only during a run and a continue
  // does not subscribe twice.
  _inputHandler.Pressed.Add(this, &RocketTwist_Controller::Tap);
  _arrow.Rotate();
  _arrow.SetActive(true);
  // On a continue the gates still ahead remain in the list, and these are stacked above them.
  for (int i = 0; i < kObstaclesAhead; ++i) NewObstacle(true);
}

void RocketTwist_Controller::Tap() {
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  _arrow.Move();
}

void RocketTwist_Controller::NewObstacle(bool isLevelStart) {
  // The upper bound is exclusive, so the opening gates come from the first two templates and later
  // ones from the whole list, which must hold at least two.
  _randomNumber = Random::Int(0, isLevelStart ? 2 : static_cast<int>(_obstaclePrefabs.size()));
  GameObject& obstacle = _obstaclePrefabs[_randomNumber](Object());
  _activeObstacles.push_back(&obstacle);
  const Vec3 own = obstacle.LocalPosition();
  if (_activeObstacles.size() > 1) {
    // The new gate is already the last in the list, so its predecessor is at size − 2. It takes
    // over that gate's x and z too; only the first gate keeps its own.
    _posTemp = _activeObstacles[_activeObstacles.size() - 2]->LocalPosition() + Vec3(0, kObstacleGap, 0);
  } else {
    _posTemp = {own.x, kFirstObstacleY, own.z};
  }
  obstacle.SetLocalPosition(_posTemp);
}

void RocketTwist_Controller::CheckObstacles() {
  const float rocketY = _arrow.Object().Position().y;
  // Those added here lie above the rocket, and wait for the next check.
  const size_t examined = _activeObstacles.size();
  // The list is sorted by height, so counting can stop at the first gate not yet below the rocket.
  // One dash may pass several, and each is scored.
  size_t passed = 0;
  while (passed < examined && _activeObstacles[passed]->Position().y < rocketY) ++passed;
  for (size_t i = 0; i < passed; ++i) {
    _passedObstacles.emplace_back(_activeObstacles.front());
    _activeObstacles.erase(_activeObstacles.begin());
    _score.Add();
    _arrow.SetSpeed(_arrow.Speed() + kSpeedUpPerObstacle);
    ObstaclePassed.Raise(_arrow.Object().Position());
    VibrationManager::Vibrate(HapticKind::Success);
    // One in for one out keeps the number of gates ahead constant.
    NewObstacle(false);
  }
  ForgetPassedObstacles();
}

void RocketTwist_Controller::ForgetPassedObstacles() {
  const float forgetBelow = _arrow.Object().Position().y - kForgetDepth;
  std::erase_if(_passedObstacles, [forgetBelow](const Ref<GameObject>& obstacle) {
    if (obstacle && obstacle->Position().y >= forgetBelow) return false;
    // A gate may already be gone, which leaves its reference empty; such an entry is dropped
    // without a call to Destroy.
    if (obstacle) obstacle->Destroy();
    return true;
  });
}

void RocketTwist_Controller::EndLevel() {
  VibrationManager::Vibrate(HapticKind::Failure);
  _inputHandler.Pressed.Remove(this, &RocketTwist_Controller::Tap);
  _score.Finish();
}

void RocketTwist_Controller::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) {
    // Init starts the spin and the taps again, then ContinueGame puts the rocket back and shows
    // it. The score stays as it was.
    Init();
    return _arrow.ContinueGame();
  }
  _joker.SetPosition(_arrow.Object().Position());
  _joker.SetActive(true);
  // The ring is hidden after a while, but the slower speed stays and grows again from there with
  // each gate.
  _arrow.SetSpeed(_arrow.Speed() * kJokerSlowdown);
  Tween::DelayedCall(_joker, kJokerShowTime, [this] { _joker.SetActive(false); });
}

}  // namespace zv::rocket_twist
