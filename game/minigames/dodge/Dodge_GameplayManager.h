#pragma once

#include "game/kit/LiveSeconds.h"
#include "game/kit/TapToStart.h"
#include "game/kit/TimedShield.h"
#include "game/minigames/dodge/Dodge_CharacterController.h"
#include "game/minigames/dodge/Dodge_LevelBase.h"

namespace zv::dodge {

/// The run: the clock runs from the first tap while the levels play one after another, round and round, until the
/// ball meets something. Help in play shields the ball for five seconds; a continue puts it back at its start and,
/// at the next tap, plays on from the next level with the time kept.
class Dodge_GameplayManager : public Component {
 public:
  struct Parts {
    Dodge_CharacterController& characterController;
    kit::TapToStart& tapToStart;
    kit::LiveSeconds& clock;
    std::vector<Dodge_LevelBase*> levels;
    kit::TimedShield& shield;
    Collider& jokerCollider;  ///< The ball's: off while the shield is up, so that nothing meets it.
  };

  /// The run is lost; the end comes a second later.
  Event<> GameFinished;

  explicit Dodge_GameplayManager(Parts parts);

  void InitGameplay();
  void JokerClicked(bool isEndOfGame);

  bool GameStarted() const { return _gameStarted; }
  /// How many levels were started: the next one is this, round the list.
  int CurrentLevel() const { return _currentLevel; }
  const std::vector<Dodge_LevelBase*>& Levels() const { return _parts.levels; }

 private:
  void StartGame();
  void StartNextLevel();
  void FinishGameplay();
  /// After a continue: the ball back at its start, the level of the loss gone, and the tap to go on awaited.
  void RestartGame();
  void ResumeGame();
  void JokerAnim();
  void JokerEnded();
  Dodge_LevelBase& LastStartedLevel() const;

  Parts _parts;
  int _currentLevel = 0;
  bool _gameStarted = false;
  bool _jokerActivated = false;
};

}  // namespace zv::dodge
