#pragma once

#include "game/framework/minigame/GameAdapter.h"

namespace zv::kit {

/// A score in seconds that runs: the time since a moment, which may still lie ahead. From that moment on the hub shows
/// it in every frame, until it is stopped, and the run, or the player's versus round, may end with it.
///
///     auto& clock = Object().Add<kit::LiveSeconds>(game);
///     clock.Run(2.5f);                     // the moment is 2.5 s away
///     clock.Began.Add(this, &Rules::Go);  // it has come
///     clock.Stop();
///     clock.Resume();                      // on from where it stood
///     clock.Finish();                      // the end, with the seconds since the moment
class LiveSeconds : public Component {
 public:
  /// In the frame in which the moment has passed.
  Event<> Began;

  explicit LiveSeconds(GameAdapter& game) : _game(game) {}

  /// Runs the clock from `delay` seconds before the moment.
  void Run(float delay = 0);
  /// Holds the clock where it stands.
  void Stop() { _isRunning = false; }
  /// Runs it on from where it stood, as a survival time does after a continue.
  void Resume() { _isRunning = true; }
  bool IsRunning() const { return _isRunning; }
  bool HasBegun() const { return _hasBegun; }
  /// Seconds since the moment: below 0 while it lies ahead.
  float Value() const { return _seconds; }
  void Finish() const { _game.Finish(_seconds); }

 private:
  void OnUpdate() override;

  GameAdapter& _game;
  float _seconds = 0;
  bool _isRunning = false;
  bool _hasBegun = false;
};

}  // namespace zv::kit
