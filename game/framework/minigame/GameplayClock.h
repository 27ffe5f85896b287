#pragma once

#include <utility>

#include "engine/core/Time.h"

namespace zv {

/// The scaled time that the player has spent in the current level.
class GameplayClock {
 public:
  void Start() { *this = GameplayClock(); }
  /// Measures again, frozen or not.
  float Measure() { return _measured = Time::Now() - _startTime; }
  /// Measures for the last time: further calls give the same answer.
  float Freeze() { return std::exchange(_isFrozen, true) ? _measured : Measure(); }

 private:
  float _startTime = Time::Now();
  float _measured = 0;
  bool _isFrozen = false;
};

}  // namespace zv
