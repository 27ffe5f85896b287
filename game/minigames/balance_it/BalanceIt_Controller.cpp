/*
 * Steers a run by what the balance object, the floor and the help key report. The first ball on
 * the floor stops the play, then listeners hear GameFinished, and last the clock finishes. Help
 * and the first touch may come in either order: each sets its flag, and whichever comes second
 * starts the countdown.
 */
#include "game/minigames/balance_it/BalanceIt_Controller.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::balance_it {
namespace {

constexpr float kJokerSeconds = 7.5f;

}  // namespace

BalanceIt_Controller::BalanceIt_Controller(GameAdapter& game, Parts parts) : _game(game), _parts(parts) {
  _parts.balanceObject.Started.Add(this, &BalanceIt_Controller::StartGame);
  _parts.balanceObject.Resumed.Add(this, [this] { GameResumed.Raise(); });
}

void BalanceIt_Controller::Init() { _parts.balanceObject.Init(); }

// Every ball that reaches the floor comes here, and only the first in a run ends it.
void BalanceIt_Controller::EndLevel() {
  if (_game.HasFinished()) return;
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.balanceObject.EndLevel();
  GameFinished.Raise();
  _parts.clock.Finish();
}

void BalanceIt_Controller::JokerClicked(bool isEndOfGame) {
  // After the end, help means a continue: the balls are hung again and no walls go up.
  if (isEndOfGame) return _parts.balanceObject.ReadyForContinue();
  _parts.jokerBorders.SetActive(true);
  _parts.jokerTimer.Object().Parent()->SetActive(true);
  _jokerActivated = true;
  if (_gameStarted) JokerAnim();
}

void BalanceIt_Controller::StartGame() {
  _gameStarted = true;
  if (_jokerActivated) JokerAnim();
}

// Both tweens last kJokerSeconds, so the ring runs empty as the walls go. Hiding the ring's parent
// takes the whole countdown away with it.
void BalanceIt_Controller::JokerAnim() {
  Image& timer = _parts.jokerTimer;
  GameObject& countdown = *timer.Object().Parent();
  GameObject& borders = _parts.jokerBorders;
  Tween::Value(timer.Object(), 1, 0, kJokerSeconds, [&timer](float left) {
    timer.SetFillAmount(left);
  }).OnComplete([&countdown] { countdown.SetActive(false); });
  Tween::DelayedCall(borders, kJokerSeconds, [&borders] { borders.SetActive(false); });
}

}  // namespace zv::balance_it
