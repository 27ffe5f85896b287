#pragma once

#include "game/framework/minigame/GameAdapter.h"

namespace zv::pancake_flip {

/// Holds the flip count, and shows every change of it at once.
class PancakeFlip_UIController : public Component {
 public:
  explicit PancakeFlip_UIController(GameAdapter& game) : _game(game) {}

  int Score() const { return _score; }
  void SetScore(int score) {
    _score = score;
    _game.UpdateScore(static_cast<float>(score));
  }
  /// Ends the run, or the player's versus round, with the count.
  void ShowResult() { _game.Finish(static_cast<float>(_score)); }
  void Reset() { SetScore(0); }

 private:
  GameAdapter& _game;
  int _score = 0;
};

}  // namespace zv::pancake_flip
