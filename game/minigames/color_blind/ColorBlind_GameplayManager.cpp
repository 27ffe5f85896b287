/*
 * Turns answers from the grid into score and time, and the end of the time into the end of the
 * run. The timer waits for the first answer, right or wrong, both at the start and after a
 * continue, because FinishGameplay clears _gameStarted. InitGameplay subscribes to grid and timer,
 * so it is meant to run once; RestartGame goes round it and keeps those subscriptions and the
 * score.
 */
#include "game/minigames/color_blind/ColorBlind_GameplayManager.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::color_blind {
namespace {

constexpr float kResultDelay = 1;

}  // namespace

void ColorBlind_GameplayManager::InitGameplay() {
  _parts.grid.Initialize(_backgroundColor);
  _parts.grid.FalseAnswerSelected.Add(this, &ColorBlind_GameplayManager::FalseAnswer);
  _parts.grid.CorrectAnswerSelected.Add(this, &ColorBlind_GameplayManager::CorrectAnswer);
  _parts.timer.TimeEnded.Add(this, &ColorBlind_GameplayManager::FinishGameplay);
  _parts.timer.ShowFull();
  _parts.score.Set(0);
}

void ColorBlind_GameplayManager::StartGame() {
  _gameStarted = true;
  _parts.timer.StartTimer();
  SoundManager::InitializeComboPitch(0.75f, 0.022f, 1.3f, 20);
}

void ColorBlind_GameplayManager::CorrectAnswer() {
  // Comes first because it sets up the combo pitch for the sound below.
  if (!_gameStarted) StartGame();
  VibrationManager::Vibrate(HapticKind::Success);
  SoundManager::PlayOneShotComboSound(SoundTypes::ColorBlind_Correct);
  _parts.score.Add();
  _parts.timer.ResetTimer();
  _parts.particleJoker.Stop();
  _parts.timer.JokerDeactivated();
}

void ColorBlind_GameplayManager::FalseAnswer() {
  if (!_gameStarted) StartGame();
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.timer.ReduceTime();
}

void ColorBlind_GameplayManager::FinishGameplay() {
  _gameStarted = false;
  _parts.grid.HighlightWrongOne();
  // Leaves the highlighted square on show for a second before the result.
  Tween::DelayedCall(Object(), kResultDelay, [this] {
    VibrationManager::Vibrate(HapticKind::Failure);
    _parts.score.Finish();
  });
}

void ColorBlind_GameplayManager::RestartGame() {
  // Without Reset first, _gameEnded would stay set and the new grid would ignore taps.
  _parts.grid.Reset();
  _parts.grid.Initialize(_backgroundColor);
  _parts.timer.ShowFull();
}

void ColorBlind_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return RestartGame();
  _parts.particleJoker.Play();
  _parts.timer.JokerActivated();
}

}  // namespace zv::color_blind
