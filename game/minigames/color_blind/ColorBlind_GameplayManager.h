#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/color_blind/ColorBlind_GridManager.h"
#include "game/minigames/color_blind/ColorBlind_TimerBehaviour.h"

namespace zv::color_blind {

/// The rules: the first answer starts the time, each right one scores, refills it and ends a freeze, each wrong one
/// costs time, and the run ends when it has run out.
class ColorBlind_GameplayManager : public Component {
 public:
  struct Parts {
    GameAdapter& game;
    kit::LiveScore& score;
    ColorBlind_GridManager& grid;
    ColorBlind_TimerBehaviour& timer;
    ParticleSystem& particleJoker;  ///< Snow about the timer while the freeze lasts.
  };

  /// `backgroundColor` lies behind the grid, and no base colour comes too close to it.
  ColorBlind_GameplayManager(Parts parts, Color backgroundColor) : _parts(parts), _backgroundColor(backgroundColor) {}

  void InitGameplay();
  /// In play, freezes the time until the next right answer. After the end, a fresh and easier grid, the score kept.
  void JokerClicked(bool isEndOfGame);

 private:
  void StartGame();
  void CorrectAnswer();
  void FalseAnswer();
  void FinishGameplay();
  void RestartGame();

  Parts _parts;
  Color _backgroundColor;
  bool _gameStarted = false;
};

}  // namespace zv::color_blind
