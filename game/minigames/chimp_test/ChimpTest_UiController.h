#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameAdapter.h"

namespace zv::chimp_test {

/// The score of each whole wave, with a shower of bananas, and the chimp who watches.
class ChimpTest_UiController {
 public:
  ChimpTest_UiController(GameAdapter& game, ParticleSystem& confetti, GameObject& chimp)
      : _game(game), _confetti(confetti), _chimp(chimp) {}

  void UpdateScore(int score);
  /// The chimp winces.
  void ShowMistake();

 private:
  GameAdapter& _game;
  ParticleSystem& _confetti;
  GameObject& _chimp;
};

}  // namespace zv::chimp_test
