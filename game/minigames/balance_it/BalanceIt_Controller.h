#pragma once

#include "engine/ui/Image.h"
#include "game/minigames/balance_it/BalanceIt_BalanceObject.h"

namespace zv::balance_it {

/// The rules: the run lasts until the first ball reaches the floor. Help in play raises walls at the tray's ends for a
/// while; a continue hangs all the run's balls again, with the time kept.
class BalanceIt_Controller : public Component {
 public:
  struct Parts {
    BalanceIt_BalanceObject& balanceObject;
    kit::LiveSeconds& clock;
    GameObject& jokerBorders;  ///< Hidden until the help comes.
    Image& jokerTimer;         ///< A ring that empties while the borders stand; its parent is hidden with it.
  };

  /// The end of the run, once, before the score is handed on.
  Event<> GameFinished;
  /// The balls of a continue were let go.
  Event<> GameResumed;

  BalanceIt_Controller(GameAdapter& game, Parts parts);

  void Init();
  /// A ball reached the floor.
  void EndLevel();
  void JokerClicked(bool isEndOfGame);

  bool GameStarted() const { return _gameStarted; }

 private:
  void StartGame();
  void JokerAnim();

  GameAdapter& _game;
  Parts _parts;
  bool _jokerActivated = false;
  bool _gameStarted = false;
};

}  // namespace zv::balance_it
