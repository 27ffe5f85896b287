/*
 * Averages how closely each move keeps to the stroke's first radius, which must not be zero.
 */
#include "game/drawing/circle/RadiusAndPercentageSetter.h"

#include "engine/core/Math.h"

namespace zv::draw_circle {

void RadiusAndPercentageSetter::SetInitialValues(float initialRadius) {
  _initialRadius = initialRadius;
  _totalPercentage = 0;
  _totalMoveCount = 0;
}

float RadiusAndPercentageSetter::BrushMoves(float currentRadius) {
  // With a first radius of 2, a move at 2.5 strays by 0.25 and adds 0.75 to the total.
  const float deviation = Clamp01(std::abs(currentRadius - _initialRadius) / _initialRadius);
  _totalPercentage += 1 - deviation;
  ++_totalMoveCount;
  return deviation;
}

float RadiusAndPercentageSetter::ExactPercentage() const {
  return _totalMoveCount == 0 ? 0 : _totalPercentage / static_cast<float>(_totalMoveCount) * 100;
}

float RadiusAndPercentageSetter::RoundedPercentage() const { return std::nearbyint(ExactPercentage() * 10) / 10; }

}  // namespace zv::draw_circle
