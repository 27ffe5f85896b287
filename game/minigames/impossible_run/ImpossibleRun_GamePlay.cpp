/*
 * Ties taps, runner, shield and score together and keeps a moving window of hurdles around the
 * runner. The starting tap hands later taps over to jumping; a fall takes jumping away at once,
 * while the distance is reported when the runner has stopped. Init has to run with the runner at
 * its start, since the hurdles are placed from there.
 */
#include "game/minigames/impossible_run/ImpossibleRun_GamePlay.h"

#include "engine/physics/Collider.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/minigames/impossible_run/ImpossibleRun_Obstacle.h"

namespace zv::impossible_run {

ImpossibleRun_GamePlay::ImpossibleRun_GamePlay(const Parts& parts, HurdleTemplate obstacle)
    : _inputHandler(parts.inputHandler),
      _tapToStart(parts.tapToStart),
      _character(parts.character),
      _obstacleParent(parts.obstacleParent),
      _shield(parts.shield),
      _game(parts.game),
      _obstacle(obstacle) {
  // A hurdle's collider sits on a child of it, so its component is looked for up the parents.
  _character.Object().Get<Body3D>()->TriggerEntered.Add(this, [this](Collider& other) {
    if (other.Object().GetInParents<ImpossibleRun_Obstacle>()) OnHurdle();
  });
  _character.Fell.Add(this, &ImpossibleRun_GamePlay::EndLevel);
  _character.Stopped.Add(this, [this](float distance) { _game.Finish(distance); });
}

void ImpossibleRun_GamePlay::Init() {
  _trackStart = _character.Object().LocalPosition().x;
  LayTrack();
  _tapToStart.Pressed.Add(this, &ImpossibleRun_GamePlay::StartGame);
}

void ImpossibleRun_GamePlay::StartGame() {
  // Unhooked here, or a later tap would start the run again as well as jump.
  _tapToStart.Pressed.Remove(this, &ImpossibleRun_GamePlay::StartGame);
  _tapToStart.Close();
  _inputHandler.Pressed.Add(&_character, &ImpossibleRun_Man::Jump);
  _gameStarted = true;
  _shield.Count();
  _character.StartGame();
}

void ImpossibleRun_GamePlay::EndLevel() { _inputHandler.Pressed.Remove(&_character, &ImpossibleRun_Man::Jump); }

void ImpossibleRun_GamePlay::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) {
    _character.ReadyForSecondChance();
    _tapToStart.Open();
    _tapToStart.Pressed.Add(this, &ImpossibleRun_GamePlay::StartGame);
    return;
  }
  _shield.Raise();
  // A shield raised before the start keeps its time: StartGame begins the count.
  if (_gameStarted) _shield.Count();
}

void ImpossibleRun_GamePlay::OnUpdate() { LayTrack(); }

// The hurdles follow one rule however far the runner goes, and only those near it are in the scene.
void ImpossibleRun_GamePlay::LayTrack() {
  const float runner = _character.Object().LocalPosition().x;
  // With a start of 0, a runner at 0 has hurdles at 6 and 13.5; the one at 21 waits until the
  // runner is past 1.
  while (_trackStart + kFirstHurdle + kHurdleGap * _nextHurdle < runner + kLaidAhead) {
    const float x = _trackStart + kFirstHurdle + kHurdleGap * static_cast<float>(_nextHurdle++);
    _hurdles.push_back(&_obstacle(_obstacleParent, x));
  }
  // Hurdles are pushed in rising x, so the front one is the farthest back and the loop can stop at
  // the first one it keeps.
  while (!_hurdles.empty() && _hurdles.front()->LocalPosition().x < runner - kKeptBehind) {
    _hurdles.front()->Destroy();
    _hurdles.erase(_hurdles.begin());
  }
}

void ImpossibleRun_GamePlay::OnHurdle() {
  if (_shield.IsUp()) return VibrationManager::Vibrate(HapticKind::SoftImpact);
  _character.Die();
}

}  // namespace zv::impossible_run
