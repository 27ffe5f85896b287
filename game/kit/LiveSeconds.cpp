/*
 * Starts at minus the delay and reports nothing until the sum passes 0.
 */
#include "game/kit/LiveSeconds.h"

#include "engine/core/Time.h"

namespace zv::kit {

void LiveSeconds::Run(float delay) {
  _seconds = -delay;
  _isRunning = true;
  _hasBegun = false;
}

void LiveSeconds::OnUpdate() {
  if (!_isRunning) return;
  _seconds += Time::Delta();
  if (_seconds <= 0) return;
  _game.UpdateScore(_seconds);
  // Raised once a Run, after the hub has the first value.
  if (!std::exchange(_hasBegun, true)) Began.Raise();
}

}  // namespace zv::kit
