#pragma once

#include "game/kit/LiveScore.h"
#include "game/minigames/air_catch/AirCatch_Joker.h"

namespace zv::air_catch {

/// The run: bombs drop from the start, misses count from 3 s after the first defuse, and the first counted miss blows
/// up the city and ends the run.
class AirCatch_Controller : public Component {
 public:
  static constexpr float kCountingDelay = 3;
  static constexpr float kEndDelay = 0.65f;

  Event<> Defused;
  /// The bomb that landed while the game counted.
  Event<Vec2> Exploded;

  AirCatch_Controller(kit::LiveScore& score, AirCatch_TargetController& targetController, AirCatch_Joker& joker)
      : _score(score), _targetController(targetController), _joker(joker) {}

  void Init();
  void JokerClicked(bool isEndOfGame);

  // For the bombs and the spawner.
  void CorrectTap(AirCatch_Target& target);
  void TargetMiss(AirCatch_Target& target);
  /// Misses count and the pace tightens.
  bool GameStarted() const { return _gameStarted; }
  /// A bomb has landed while counting: nothing scores any more.
  bool IsOver() const { return _gameEnd; }

 private:
  void EndLevel();

  kit::LiveScore& _score;
  AirCatch_TargetController& _targetController;
  AirCatch_Joker& _joker;
  bool _gameStarted = false;
  bool _gameEnd = false;
  bool _jokerActivated = false;
};

}  // namespace zv::air_catch
