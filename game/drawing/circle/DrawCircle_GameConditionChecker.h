#pragma once

#include "engine/core/Event.h"
#include "game/drawing/circle/RadiusAndPercentageSetter.h"
#include "game/input/Draw_GenericInput.h"
#include "game/kit/chalk/ChalkBrush.h"

namespace zv::draw_circle {

enum class ResultType { DrawAFullCircle, WrongWay, TooCloseToDot };

/// Lengths are in world units.
struct JudgeSettings {
  float checkCompleteThresold;  ///< Coming back this near to the start closes the circle at release.
  float minimumRadius;
  int wrongWayComboValue;       ///< This many moves in a row against the stroke's sense end it.
  float minSize;                ///< The chalk's radius under a fast finger,
  float maxSize;                ///< and under a slow one.
  float redPercentageInterval;  ///< Straying by this share of the radius turns the chalk fully red.
  bool roundsScore = true;
};

/// The judge. It follows one stroke at a time round its own object, the dot, on the horizontal plane: the stroke must
/// keep its sense, stay clear of the dot and go all the way round.
class DrawCircle_GameConditionChecker : public Component {
 public:
  Event<> StrokeStarted;
  Event<float /*percentage*/> ScoreChanged;
  Event<ResultType> Failed;
  Event<float /*percentage*/> Completed;

  DrawCircle_GameConditionChecker(Draw_GenericInput& input, kit::ChalkBrush& brush, JudgeSettings settings)
      : _input(input), _brush(brush), _settings(settings) {}

  /// Wipes the surface and listens for a stroke.
  void InitConditionChecker();
  void StopListening();

 private:
  enum class Direction { NotDefined, Clockwise, CounterClockwise };
  enum class BrushRegion { None, UpperRight, LowerRight, LowerLeft, UpperLeft };

  struct Stroke {
    Vec3 firstTouchPosition{0};
    Vec3 lastFingerPos{0};
    Direction definedDirection = Direction::NotDefined;
    Direction currentDirection = Direction::NotDefined;
    int wrongWayComboCounter = 0;
    int regionPassCount = 0;
    bool isBackAtStart = false;

    /// It has been far enough round for its start to count as its end.
    bool CanFinish() const { return regionPassCount >= 4; }
  };

  void InputSelect(Vec3 fingerPos);
  void InputDrag(Vec3 fingerPos, float speed);
  void InputRelease();
  void DefineDrawDirection(Vec3 fingerPos);
  void CheckCurrentRegion(Vec3 fingerPos);
  float FindCurrentRadius(Vec3 fingerPos);
  /// Seen from the dot; positive is clockwise.
  float AngleBetween(Vec3 from, Vec3 to) const;
  float Score() const;
  void ShowAlert(ResultType type);
  void CircleCompleted();
  void StopDrawing();

  Draw_GenericInput& _input;
  kit::ChalkBrush& _brush;
  JudgeSettings _settings;
  RadiusAndPercentageSetter _meter;
  Stroke _stroke;
  BrushRegion _currentRegion = BrushRegion::None;  // Kept from one stroke to the next.
  bool _drawingStarted = false;
};

}  // namespace zv::draw_circle
