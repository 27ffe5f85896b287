/*
 * Judges a stroke along a figure's edges. Moves that are long enough go to the level, which names
 * the dot they head for; a run of moves towards any other answer ends the stroke. Reaching the
 * target advances both the completion checker and the level to the next dot. Each ending closes
 * the stroke first and raises its event afterwards.
 */
#include "game/drawing/dots/Dot_ConditionChecker.h"

#include "game/framework/feedback/VibrationManager.h"

namespace zv::draw_dot_shape {

using Judge = Dot_ConditionChecker;
constexpr int kNoDot = DrawDotShape_Level::kNoDot;

// The count is read from the member, as the parameter has been moved from by then. This relies on
// _level being declared before _completionChecker.
Judge::Dot_ConditionChecker(Draw_GenericInput& input, kit::ChalkBrush& brush, DrawDotShape_Level level,
                            JudgeSettings settings)
    : _input(input),
      _brush(brush),
      _level(std::move(level)),
      _settings(settings),
      _completionChecker(_level.ReturnDotCount(), settings.zeroPercentDistance) {}

void Judge::Init() {
  _brush.ResetAllDrawing();
  _input.Connect(this, &Judge::InputSelect, &Judge::InputDrag, &Judge::InputRelease);
}

void Judge::StopListening() { _input.Disconnect(this); }

void Judge::InputSelect(Vec3 fingerPos) {
  // Sets the flag and turns away a second touch in one step.
  if (std::exchange(_nowDrawing, true)) return;
  _stroke = {.firstPoint = fingerPos, .initialPoint = fingerPos};
  _level.ResetLevel();
  _completionChecker.ResetAll();
  _brush.ResetAllDrawing();
  _brush.StartDrawing(fingerPos);
  StrokeStarted.Raise();
}

void Judge::InputDrag(Vec3 fingerPos, float speed) {
  if (!_nowDrawing) return;
  const Vec2 hand = fingerPos;
  _brush.Hiss(speed);
  _brush.MoveBrush(fingerPos);
  // Measured from the last judged point, not from the last event, so a slow finger's small steps
  // add up until they can be judged.
  if (glm::distance(hand, _stroke.initialPoint) > _settings.minDistanceToDraw) JudgeMove(hand);
  if (CheckIfTargetReached(hand)) ReachTarget(hand);

  const bool isBackAtStart = glm::distance(hand, _stroke.firstPoint) < _settings.minDistanceToDraw;
  // JudgeMove may have just ended the stroke; without the flag a failed stroke could also
  // complete.
  if (_nowDrawing && _completionChecker.IsAllDotsTravelled() && isBackAtStart) {
    VibrationManager::Vibrate(HapticKind::Success);
    DecideTheScreen();
  }
}

void Judge::InputRelease() {
  if (!_nowDrawing) return;
  // A release needs no return to the start: reaching all the dots is enough.
  DecideTheScreen();
  if (_settings.wipesAtRelease) _brush.ResetAllDrawing();
}

void Judge::JudgeMove(Vec2 hand) {
  // The first judged move decides the stroke: a stroke that starts off the edges can never reach a dot.
  const int target = _level.ReturnNextTargetDot(std::exchange(_stroke.initialPoint, hand), hand);
  if (!std::exchange(_stroke.isFirstTargetAssigned, true)) _stroke.nextTarget = target;

  // LastDistance is set by the ReturnNextTargetDot call above, so that call has to come first.
  const float accuracy = _completionChecker.BrushMoves(_level.LastDistance());
  const float greenness = InverseLerp(_settings.redPercentageInterval, 1, accuracy);
  _brush.SetColorHue(Lerp(kit::ChalkBrush::kRedHue, kit::ChalkBrush::kGreenHue, greenness));
  ScoreChanged.Raise(_completionChecker.CurrentAveragePercentage());

  // With a limit of 5, five stray moves in a row are let pass and the sixth ends the stroke. One
  // good move sets the count back to zero.
  if (target == kNoDot || target != _stroke.nextTarget) return WrongWayAttempt();
  _stroke.wrongWayCount = 0;
}

bool Judge::CheckIfTargetReached(Vec2 hand) const {
  // The first test keeps kNoDot from being used as a dot's ID.
  return _stroke.nextTarget != kNoDot &&
         _level.ReturnDistance(hand, _stroke.nextTarget) <= _settings.targetReachedTreshold;
}

void Judge::ReachTarget(Vec2 hand) {
  _completionChecker.TravelNewDot();
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  // The next move is judged from here, so it does not cut across the corner.
  _stroke.initialPoint = hand;
  // The level turns to the next edge before the event goes out, but the event carries the dot just
  // reached.
  DotReached.Raise(std::exchange(_stroke.nextTarget, _level.ReturnVirginNeighborOfDot()));
}

void Judge::WrongWayAttempt() {
  if (++_stroke.wrongWayCount <= _settings.wrongWayAttemptLimit) return;
  CompleteDrawing();
  Failed.Raise(DrawDotWarningTypes::WrongWay);
}

void Judge::DecideTheScreen() {
  CompleteDrawing();
  if (_completionChecker.IsAllDotsTravelled()) {
    Completed.Raise(_completionChecker.CurrentAveragePercentage());
  } else {
    Failed.Raise(DrawDotWarningTypes::CompleteShape);
  }
}

void Judge::CompleteDrawing() {
  _nowDrawing = false;
  _brush.StopDrawing();
}

}  // namespace zv::draw_dot_shape
