#pragma once

#include "game/framework/minigame/GameAdapter.h"
#include "game/input/TapInput.h"
#include "game/minigames/impossible_run/ImpossibleRun_Character.h"
#include "game/minigames/impossible_run/ImpossibleRun_UiController.h"

namespace zv::impossible_run {

/// A race of a hundred units that only tapping runs: each tap speeds the sprinter up and costs stamina, which comes
/// back by itself, while the speed ebbs and both get harder as the race goes on. It ends when the stamina runs out,
/// the speed falls too low or climbs too high, or the line is reached; the best distance of the races is the score.
class ImpossibleRun_Controller : public Component {
 public:
  /// How much a tap costs, and what each physics step takes and gives back, before the difficulty.
  struct Amounts {
    float staminaFillDown = 0.035f;
    float staminaFillUp = 0.0035f;
    float speedFillDown = 0.012f;
  };
  static constexpr float kTapSpeed = 0.5f;
  static constexpr float kDifficultyGrowth = 0.0025f;
  static constexpr float kRaceLength = 100;
  static constexpr float kStartStamina = 0.9f;
  static constexpr float kStartSpeedBar = 0.05f;
  /// The shown speed is the forward speed over this.
  static constexpr float kTopSpeed = 15;
  static constexpr float kBarEdge = 0.05f;
  /// Physics steps after the first tap before the race can end.
  static constexpr int kSettlingSteps = 10;
  static constexpr float kReportDelay = 2;
  /// How long into the race the tutorial's first step stays.
  static constexpr float kFirstStepSeconds = 1.5f;
  static constexpr const char* kTutorialKey = "impossibleruntutorialshown";

  struct Parts {
    TapInput& input;
    ImpossibleRun_Character& character;
    ImpossibleRun_UiController& ui;
    GameAdapter& game;
  };

  /// A race was lined up: what else is on the track makes way for it.
  Event<> Restarted;

  ImpossibleRun_Controller(const Parts& parts, Amounts amounts);

  /// Lines the sprinter up for a new race, with the tutorial until it has been seen through once.
  void RestartLevel();

  const ImpossibleRun_Character& Character() const { return _character; }
  bool IsRacing() const { return _isRacing; }
  float Stamina() const { return _stamina; }
  float Speed() const { return _speed; }
  float Best() const { return _best; }

 private:
  void OnTap();
  void OnPhysicsStep() override;
  std::optional<RaceEnd> EndOfRace() const;
  void End(RaceEnd end);

  TapInput& _input;
  ImpossibleRun_Character& _character;
  ImpossibleRun_UiController& _ui;
  GameAdapter& _game;
  Amounts _amounts;
  float _speed = 0;
  float _stamina = kStartStamina;
  float _difficulty = 1;
  int _stepsSinceFirstTap = -1;
  bool _isRacing = false;
  float _best = 0;
};

}  // namespace zv::impossible_run
