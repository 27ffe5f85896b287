#pragma once

#include <vector>

#include "game/kit/LiveScore.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex_Tile.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex_Timer.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex_UiManager.h"

namespace zv::pop_tile_reflex {

/// The rules: each black tile scores and moves elsewhere, each level of them buys time, and a white tile ends the run.
class PopTileReflex_GameplayManager : public Component {
 public:
  struct Settings {
    int startBlackTileCount;
    float timePerLevel;                ///< Seconds at the start, and more at each new level.
    int startSuccesTreshold = 10;      ///< Taps in the first level.
    int nextLevelIncrementAmount = 5;  ///< How many more each further level takes.
  };

  Event<> LevelledUp;

  PopTileReflex_GameplayManager(GameAdapter& game, kit::LiveScore& score, std::vector<PopTileReflex_Tile*> tiles,
                                PopTileReflex_Timer& timer, PopTileReflex_UiManager uiManager, Settings settings)
      : _game(game),
        _score(score),
        _tiles(std::move(tiles)),
        _timer(timer),
        _uiManager(uiManager),
        _settings(settings) {}

  void InitGameplay();
  /// Sets up a fresh board, whose countdown waits for the first black tile.
  void ResetGameplayAndStart();
  /// In play, adds black tiles. After the end, goes on at half the level.
  void JokerClicked(bool isEndOfGame);

 private:
  void TapProcess(PopTileReflex_Tile& tile);
  void IncreaseScore();
  void NextLevel();
  void FinishGameplay();
  void ResetGame();
  void AwaitFirstTap();
  void TurnRandomTilesBlack(int count);
  int TapsOfLevel() const { return _settings.startSuccesTreshold + _settings.nextLevelIncrementAmount * _level; }
  void PlayNote();

  GameAdapter& _game;
  kit::LiveScore& _score;
  std::vector<PopTileReflex_Tile*> _tiles;
  PopTileReflex_Timer& _timer;
  PopTileReflex_UiManager _uiManager;
  Settings _settings;
  int _level = 0;
  int _tresholdCounter = 0;  ///< Taps left in the level.
  int _lastNote = 0;
  bool _gameStarted = false;
};

}  // namespace zv::pop_tile_reflex
