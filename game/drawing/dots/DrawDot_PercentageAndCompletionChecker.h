#pragma once

#include "engine/core/Math.h"

namespace zv::draw_dot_shape {

/// The meter of one stroke: how well it keeps to the edges, and how many of the dots it has reached.
class DrawDot_PercentageAndCompletionChecker {
 public:
  /// A move as far from its edge as `zeroPercentDistance` earns nothing.
  DrawDot_PercentageAndCompletionChecker(int dotCount, float zeroPercentDistance)
      : _dotCount(dotCount), _zeroPercentDistance(zeroPercentDistance) {}

  void ResetAll() { *this = {_dotCount, _zeroPercentDistance}; }
  /// Counts one move at this distance from its edge, and returns its accuracy from 0 to 1.
  float BrushMoves(float currentDistance) {
    const float accuracy = 1 - InverseLerp(0, _zeroPercentDistance, currentDistance);
    _totalPercentage += 100 * accuracy;
    ++_totalMoveCount;
    return accuracy;
  }
  void TravelNewDot() { ++_travelledDotCount; }

  /// The mean accuracy of all moves so far, not rounded.
  float CurrentAveragePercentage() const { return _totalPercentage / static_cast<float>(std::max(_totalMoveCount, 1)); }
  bool IsAllDotsTravelled() const { return _travelledDotCount >= _dotCount; }

 private:
  int _dotCount;
  float _zeroPercentDistance;
  int _travelledDotCount = 0;
  int _totalMoveCount = 0;
  float _totalPercentage = 0;
};

}  // namespace zv::draw_dot_shape
