#pragma once

#include "game/framework/minigame/GameAdapter.h"

namespace zv::kit {

/// A game's count of points. The hub shows every change at once, and the run, or the player's versus round, ends with
/// the count.
///
///     auto& score = Object().Add<kit::LiveScore>(game);
///     score.Add();     // a point
///     score.Finish();  // the end
class LiveScore : public Component {
 public:
  explicit LiveScore(GameAdapter& game) : _game(game) {}

  int Value() const { return _value; }
  void Set(int value) {
    _value = value;
    _game.UpdateScore(static_cast<float>(value));
  }
  void Add(int points = 1) { Set(_value + points); }
  /// Ends the run with the count, once until a continue or the next round (see GameAdapter::Finish).
  void Finish() const { _game.Finish(static_cast<float>(_value)); }
  bool HasFinished() const { return _game.HasFinished(); }

 private:
  GameAdapter& _game;
  int _value = 0;
};

}  // namespace zv::kit
