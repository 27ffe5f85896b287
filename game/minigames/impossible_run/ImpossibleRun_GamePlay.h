#pragma once

#include "game/framework/minigame/GameAdapter.h"
#include "game/input/TapInput.h"
#include "game/kit/TapToStart.h"
#include "game/kit/TimedShield.h"
#include "game/minigames/impossible_run/ImpossibleRun_Man.h"

namespace zv::impossible_run {

using ImpossibleRun_InputHandler = TapInput;

/// Builds a hurdle under `parent` at this x of its local space, at the height and depth of the track.
using HurdleTemplate = GameObject& (*)(GameObject& parent, float x);

/// The rules: the first tap sets the runner off, every later one jumps, and a hurdle touched without the shield ends
/// the run with the distance. Hurdles are laid 7.5 apart, from 6 ahead of the start, as far as the runner goes.
class ImpossibleRun_GamePlay : public Component {
 public:
  static constexpr float kFirstHurdle = 6;
  static constexpr float kHurdleGap = 7.5f;
  /// How far ahead of the runner hurdles are laid, and behind it they are taken up: past the view both ways.
  static constexpr float kLaidAhead = 20;
  static constexpr float kKeptBehind = 8;

  struct Parts {
    ImpossibleRun_InputHandler& inputHandler;
    kit::TapToStart& tapToStart;  ///< Takes the tap that sets the runner off.
    ImpossibleRun_Man& character;
    GameObject& obstacleParent;
    kit::TimedShield& shield;
    GameAdapter& game;
  };

  ImpossibleRun_GamePlay(const Parts& parts, HurdleTemplate obstacle);

  void Init();
  void StartGame();
  void EndLevel();
  /// In play, raises the shield for five seconds of play. After the end, waits for a tap to run on from there.
  void JokerClicked(bool isEndOfGame);

  bool HasStarted() const { return _gameStarted; }
  /// The hurdles laid now, nearest first.
  const std::vector<GameObject*>& Hurdles() const { return _hurdles; }

 private:
  void OnUpdate() override;
  void LayTrack();
  void OnHurdle();

  ImpossibleRun_InputHandler& _inputHandler;
  kit::TapToStart& _tapToStart;
  ImpossibleRun_Man& _character;
  GameObject& _obstacleParent;
  kit::TimedShield& _shield;
  GameAdapter& _game;
  HurdleTemplate _obstacle;
  float _trackStart = 0;
  int _nextHurdle = 0;  ///< The index of the next hurdle to lay.
  std::vector<GameObject*> _hurdles;
  bool _gameStarted = false;
};

}  // namespace zv::impossible_run
