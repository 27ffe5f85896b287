#pragma once

namespace zv::draw_circle {

/// The meter: how well a stroke keeps to the radius at which it began.
class RadiusAndPercentageSetter {
 public:
  /// Starts a new stroke.
  void SetInitialValues(float initialRadius);
  /// Counts one move, and returns how far it strays, as a share of the first radius from 0 to 1.
  float BrushMoves(float currentRadius);

  /// The mean accuracy of all moves so far, in percent.
  float ExactPercentage() const;
  /// The same to one decimal; an exact half goes to the even digit.
  float RoundedPercentage() const;

 private:
  float _initialRadius = 1;
  float _totalPercentage = 0;
  int _totalMoveCount = 0;
};

}  // namespace zv::draw_circle
