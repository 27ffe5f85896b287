/*
 * Runs a round as a chain of hand-overs: RestartGame subscribes to the tap and starts the lamp
 * timer, the timer calls StartGame, the clock's Began calls SetGreen, and a tap calls EndLevel.
 * _gameEnd shuts out callbacks that come after the round is over, and _activateMiss decides
 * whether the tap scores a time or a false start. The result reaches the game after a short delay,
 * which a restart cancels.
 */
#include "game/minigames/green_light_reflex/GreenLightReflex_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::green_light_reflex {
namespace {

constexpr int kShortestWait = 2;
constexpr int kLongestWait = 3;
constexpr float kReactionEndDelay = 0.5f;
constexpr float kFalseStartEndDelay = 1;

}  // namespace

GreenLightReflex_Controller::GreenLightReflex_Controller(Parts parts) : _parts(std::move(parts)) {
  // Began comes when the random wait is over, so the clock's value counts from green.
  _parts.clock.Began.Add(this, &GreenLightReflex_Controller::SetGreen);
}

void GreenLightReflex_Controller::Init() {
  _gameEnd = true;
  _parts.uiController.Init();
  _parts.timer.StopCounter();
  ShowGreenLights(false);
  _parts.timer.DeactivateLamps();
  _parts.particleController.ResetParticles();
}

void GreenLightReflex_Controller::RestartGame() { SetSettings(); }

void GreenLightReflex_Controller::SetSettings() {
  // A second start replaces the first: its countdown, its pending end and its subscription go.
  _parts.timer.StopCounter();
  Tween::Cancel(Object());
  _parts.clock.Stop();
  _parts.timer.Init(*this);
  _parts.uiController.ShowWait();
  ShowGreenLights(false);
  _gameStarted = _activateMiss = _gameEnd = false;
  _parts.particleController.ResetParticles();
  _parts.inputHandler.OnSelect.Remove(this, &GreenLightReflex_Controller::EndLevel);
  _parts.inputHandler.OnSelect.Add(this, &GreenLightReflex_Controller::EndLevel);
}

void GreenLightReflex_Controller::StartGame() {
  if (_gameEnd) return;
  // The upper bound is exclusive, so the added 1 lets the wait be 2 or 3 whole seconds.
  _parts.clock.Run(static_cast<float>(Random::Int(kShortestWait, kLongestWait + 1)));
  _gameStarted = true;
}

void GreenLightReflex_Controller::SetGreen() {
  // The exchange marks the lights as green and lets the rest run once a round.
  if (_gameEnd || std::exchange(_activateMiss, true)) return;
  SoundManager::PlayOneShot(SoundTypes::GreenLight_Horn);
  ShowGreenLights(true);
  _parts.uiController.ActivateTap();
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  _parts.particleController.SetGreen();
  WentGreen.Raise();
}

void GreenLightReflex_Controller::EndLevel() {
  if (std::exchange(_gameEnd, true)) return;
  _parts.inputHandler.OnSelect.Remove(this, &GreenLightReflex_Controller::EndLevel);
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  // Has to come before the delayed finish is scheduled below: the timer cancels by an object it
  // shares with these rules, and a later call would drop the finish.
  _parts.timer.StopCounter();
  _parts.clock.Stop();
  if (_activateMiss) {
    // Read once and captured, so the confetti check, the event and the final score all use the
    // same number.
    const float reaction = _parts.clock.Value();
    _parts.uiController.HidePrompts();
    _parts.uiController.CheckBest(reaction);
    Reacted.Raise(reaction);
    Tween::DelayedCall(Object(), kReactionEndDelay, [this, reaction] {
      _parts.game.UpdateScore(reaction);
      _parts.game.Finish(reaction);
    });
  } else {
    _parts.uiController.ShowTooEarly();
    FalseStarted.Raise();
    Tween::DelayedCall(Object(), kFalseStartEndDelay, [this] { _parts.game.Finish(kFalseStartScore); });
  }
}

void GreenLightReflex_Controller::ShowGreenLights(bool active) {
  // Skips lamps already in the wanted state. This relies on the lamps being built inactive, to
  // match the flag's starting value.
  if (std::exchange(_greenLightsActive, active) == active) return;
  for (GameObject* lamp : _parts.greenLights) lamp->SetActive(active);
}

}  // namespace zv::green_light_reflex
