#include "game/minigames/impossible_run/ImpossibleRun_Controller.h"

#include "engine/animation/Tween.h"
#include "engine/storage/Preferences.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::impossible_run {

ImpossibleRun_Controller::ImpossibleRun_Controller(const Parts& parts, Amounts amounts)
    : _input(parts.input), _character(parts.character), _ui(parts.ui), _game(parts.game), _amounts(amounts) {}

void ImpossibleRun_Controller::RestartLevel() {
  Object().SetActive(true);
  // A race lined up again within two seconds of an end reports the best at its own end.
  Tween::Cancel(Object());
  Tween::Cancel(_ui.Object());
  _speed = 0;
  _stamina = kStartStamina;
  _difficulty = 1;
  _stepsSinceFirstTap = -1;
  _isRacing = true;
  _character.Place(0);
  _ui.Reset(_stamina, kStartSpeedBar);
  _ui.ShowTutorialStep(Preferences::GetInt(kTutorialKey) == 1 ? -1 : 0);
  _input.Pressed.Remove(this, &ImpossibleRun_Controller::OnTap);
  _input.Pressed.Add(this, &ImpossibleRun_Controller::OnTap);
  Restarted.Raise();
}

void ImpossibleRun_Controller::OnTap() {
  if (!_isRacing) return VibrationManager::Vibrate(HapticKind::Warning);
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  _speed = std::max(0.0f, _speed + kTapSpeed);
  _stamina = std::clamp(_stamina - _amounts.staminaFillDown * _difficulty, 0.0f, 1.0f);
  if (_stepsSinceFirstTap >= 0) return;
  _stepsSinceFirstTap = 0;
  // The first step stays a moment into the run, while the sprinter answers the taps gently; then the bars are told.
  if (_ui.IsOnFirstTutorialStep())
    Tween::DelayedCall(_ui.Object(), kFirstStepSeconds, [this] { _ui.ShowTutorialStep(1); });
}

// The race's clock starts with the first tap: waiting at the line neither creeps forward nor makes the race harder.
void ImpossibleRun_Controller::OnPhysicsStep() {
  if (!_isRacing || _stepsSinceFirstTap < 0) return;
  _speed = std::max(0.0f, _speed - _amounts.speedFillDown * _difficulty);
  _stamina = std::clamp(_stamina + _amounts.staminaFillUp, 0.0f, 1.0f);
  _difficulty += kDifficultyGrowth;
  _character.Run(_speed, _ui.IsOnFirstTutorialStep());
  _ui.Show(_stamina, _character.ForwardSpeed() / kTopSpeed, _character.Distance());
  if (++_stepsSinceFirstTap <= kSettlingSteps) return;
  if (const std::optional<RaceEnd> end = EndOfRace()) End(*end);
}

std::optional<RaceEnd> ImpossibleRun_Controller::EndOfRace() const {
  const float shownSpeed = _character.ForwardSpeed() / kTopSpeed;
  if (_stamina <= kBarEdge) return RaceEnd::StaminaFinished;
  if (shownSpeed <= kBarEdge) return RaceEnd::TooSlow;
  if (shownSpeed >= 1 - kBarEdge) return RaceEnd::TooFast;
  if (_character.Distance() >= kRaceLength) return RaceEnd::HundredYards;
  return std::nullopt;
}

void ImpossibleRun_Controller::End(RaceEnd end) {
  _isRacing = false;
  _character.Stop();
  _ui.ShowEnd(end);
  Tween::Cancel(_ui.Object());
  _ui.ShowTutorialStep(-1);
  Preferences::SetInt(kTutorialKey, 1);
  _best = std::max(_best, _character.Distance());
  Tween::DelayedCall(Object(), kReportDelay, [this] { _game.Finish(_best); });
}

}  // namespace zv::impossible_run
