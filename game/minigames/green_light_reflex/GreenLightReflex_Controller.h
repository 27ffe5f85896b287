#pragma once

#include <vector>

#include "game/kit/LiveSeconds.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_InputHandler.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_ParticleController.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_Timer.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_UiController.h"

namespace zv::green_light_reflex {

/// The rules: after the start, two lamp stages and a random wait of 2 or 3 seconds, then green. One tap ends the run:
/// after green it scores the seconds since, before it it is a false start.
class GreenLightReflex_Controller : public Component {
 public:
  /// What a false start scores.
  static constexpr float kFalseStartScore = 12;

  struct Parts {
    GameAdapter& game;
    kit::LiveSeconds& clock;  ///< Runs through the random wait and on from green.
    GreenLightReflex_Timer& timer;
    GreenLightReflex_InputHandler& inputHandler;
    GreenLightReflex_UiController uiController;
    GreenLightReflex_ParticleController& particleController;
    std::vector<GameObject*> greenLights;
  };

  Event<> WentGreen;
  Event<float /*reaction*/> Reacted;
  Event<> FalseStarted;

  explicit GreenLightReflex_Controller(Parts parts);

  /// Idle: the lamps off and taps ignored, until the start control.
  void Init();
  /// The start control: the lamps begin.
  void RestartGame();
  /// The lamps have lit: the random wait begins.
  void StartGame();

 private:
  void SetSettings();
  void SetGreen();
  void EndLevel();
  void ShowGreenLights(bool active);

  Parts _parts;
  bool _gameStarted = false;        ///< The random wait is running.
  bool _activateMiss = false;       ///< The lights have turned green.
  bool _gameEnd = true;             ///< Over, or not started.
  bool _greenLightsActive = false;  ///< The green lamps are on.
};

}  // namespace zv::green_light_reflex
