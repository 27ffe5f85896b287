/*
 * Judges a stroke round the dot from touch to release. The touch fixes the reference radius, and
 * each move then updates the sense, the region count and the meter, in that order, before the
 * score goes out. A stroke completes by passing its start or by release near it, once enough
 * regions have been passed. Failures may come from deep inside a move, and they clear
 * _drawingStarted so that later input is ignored until the next touch.
 */
#include "game/drawing/circle/DrawCircle_GameConditionChecker.h"

#include "game/framework/feedback/VibrationManager.h"

namespace zv::draw_circle {

using Judge = DrawCircle_GameConditionChecker;

void Judge::InitConditionChecker() {
  _brush.ResetAllDrawing();
  _input.Connect(this, &Judge::InputSelect, &Judge::InputDrag, &Judge::InputRelease);
}

void Judge::StopListening() { _input.Disconnect(this); }

void Judge::InputSelect(Vec3 fingerPos) {
  if (_drawingStarted) return;
  // Raised before anything is judged: listeners clear the old alert here, and a touch too close to
  // the dot raises a new one a few lines on.
  StrokeStarted.Raise();
  _drawingStarted = true;
  _stroke = {.firstTouchPosition = fingerPos, .lastFingerPos = fingerPos};
  _brush.ResetAllDrawing();
  _brush.StartDrawing(fingerPos);
  // A stroke that survives this line began at minimumRadius or farther out, so the meter never
  // divides by a radius of zero in later moves.
  _meter.SetInitialValues(FindCurrentRadius(fingerPos));
  // Both directions are still NotDefined and thus equal, so a touch in a new region counts as one
  // pass. From None, a touch at upper right gives 1, and three borders crossed clockwise make it
  // 4.
  CheckCurrentRegion(fingerPos);
}

// A move that ends the stroke is still judged to its end.
void Judge::InputDrag(Vec3 fingerPos, float speed) {
  if (!_drawingStarted) return;
  _brush.Hiss(speed);
  _brush.MoveBrush(fingerPos);
  _brush.SetTargetRadius(Lerp(_settings.maxSize, _settings.minSize, speed));
  // Must come before CheckCurrentRegion, which uses the current direction to add or take away a
  // pass.
  DefineDrawDirection(fingerPos);
  CheckCurrentRegion(fingerPos);

  const float deviation = _meter.BrushMoves(FindCurrentRadius(fingerPos));
  // With an interval of 0.2, a deviation of 0.1 gives 0.5, a hue halfway from green to red.
  const float redness = InverseLerp(0, _settings.redPercentageInterval, deviation);
  _brush.SetColorHue(Lerp(kit::ChalkBrush::kGreenHue, kit::ChalkBrush::kRedHue, redness));
  ScoreChanged.Raise(Score());

  if (_stroke.CanFinish() && glm::distance(_stroke.firstTouchPosition, fingerPos) < _settings.checkCompleteThresold) {
    // Stays set for the rest of the stroke, so a finger may drift on before it lifts.
    _stroke.isBackAtStart = true;
  }
}

void Judge::InputRelease() {
  if (!_drawingStarted) return;
  _stroke.isBackAtStart ? CircleCompleted() : ShowAlert(ResultType::DrawAFullCircle);
}

void Judge::DefineDrawDirection(Vec3 fingerPos) {
  const float toStart = AngleBetween(_stroke.lastFingerPos, _stroke.firstTouchPosition);
  // Just after the touch the start also lies behind the finger, which is why CanFinish has to hold
  // as well.
  const bool hasPassedStart = _stroke.definedDirection == Direction::Clockwise ? toStart < 0 : toStart > 0;
  if (_stroke.CanFinish() && hasPassedStart) CircleCompleted();

  const float turn = AngleBetween(std::exchange(_stroke.lastFingerPos, fingerPos), fingerPos);
  // A turn of exactly zero counts as clockwise, also when it is the first and sets the stroke's
  // sense.
  _stroke.currentDirection = turn < 0 ? Direction::CounterClockwise : Direction::Clockwise;
  if (_stroke.definedDirection == Direction::NotDefined) _stroke.definedDirection = _stroke.currentDirection;

  if (_stroke.currentDirection == _stroke.definedDirection) {
    _stroke.wrongWayComboCounter = 0;
  } else if (++_stroke.wrongWayComboCounter == _settings.wrongWayComboValue) {
    ShowAlert(ResultType::WrongWay);
  }
}

void Judge::CheckCurrentRegion(Vec3 fingerPos) {
  const Vec3 offset = fingerPos - Object().Position();
  const BrushRegion region = offset.x > 0 ? (offset.z > 0 ? BrushRegion::UpperRight : BrushRegion::LowerRight)
                                          : (offset.z > 0 ? BrushRegion::UpperLeft : BrushRegion::LowerLeft);
  if (std::exchange(_currentRegion, region) == region) return;
  // Crossing back undoes a pass, or a wobble on a border would let half a circle count as whole.
  _stroke.regionPassCount += _stroke.currentDirection == _stroke.definedDirection ? 1 : -1;
}

// Besides measuring, this can end the stroke.
float Judge::FindCurrentRadius(Vec3 fingerPos) {
  const float radius = glm::distance(fingerPos, Object().Position());
  if (radius < _settings.minimumRadius) ShowAlert(ResultType::TooCloseToDot);
  return radius;
}

float Judge::AngleBetween(Vec3 from, Vec3 to) const {
  return SignedAngle(from - Object().Position(), to - Object().Position(), kUp);
}

float Judge::Score() const { return _settings.roundsScore ? _meter.RoundedPercentage() : _meter.ExactPercentage(); }

void Judge::ShowAlert(ResultType type) {
  VibrationManager::Vibrate(HapticKind::Warning);
  Failed.Raise(type);
  StopDrawing();
}

void Judge::CircleCompleted() {
  VibrationManager::Vibrate(HapticKind::Success);
  StopDrawing();
  Completed.Raise(Score());
}

void Judge::StopDrawing() {
  _drawingStarted = false;
  _brush.StopDrawing();
}

}  // namespace zv::draw_circle
