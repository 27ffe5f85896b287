#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/kit/Alert.h"
#include "game/kit/TapToStart.h"

namespace zv::green_light_reflex {

/// The prompts over the track, and the confetti for a reaction faster than the best of this game.
class GreenLightReflex_UiController {
 public:
  struct Prompts {
    kit::TapToStart& restartUi;
    GameObject& wait;
    GameObject& tap;
    kit::Alert& tooEarly;
    ParticleSystem& confetti;
  };

  GreenLightReflex_UiController(Prompts prompts, float bestScore) : _ui(prompts), _bestScore(bestScore) {}

  /// Everything but the start control hidden.
  void Init();
  /// The run has begun: wait for green.
  void ShowWait();
  void ActivateTap();
  void ShowTooEarly();
  void HidePrompts();
  /// Throws the confetti when `reaction` beats the best so far, which it then becomes.
  void CheckBest(float reaction);

 private:
  Prompts _ui;
  float _bestScore;  ///< Seconds.
};

}  // namespace zv::green_light_reflex
