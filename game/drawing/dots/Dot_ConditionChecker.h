#pragma once

#include "engine/core/Event.h"
#include "game/drawing/dots/DrawDotShape_Level.h"
#include "game/drawing/dots/DrawDot_PercentageAndCompletionChecker.h"
#include "game/input/Draw_GenericInput.h"
#include "game/kit/chalk/ChalkBrush.h"

namespace zv::draw_dot_shape {

enum class DrawDotWarningTypes { WrongWay, CompleteShape };

/// Lengths are in world units.
struct JudgeSettings {
  float minDistanceToDraw;  ///< A move is judged once it is this long. Coming back this near to the start closes.
  float targetReachedTreshold;
  int wrongWayAttemptLimit;  ///< One more stray move in a row ends the stroke.
  float zeroPercentDistance;
  float redPercentageInterval;  ///< Up to this accuracy, from 0 to 1, the chalk is fully red.
  bool wipesAtRelease = false;
};

/// The judge. It follows one stroke at a time on the xy plane: the stroke must keep to the figure's edges, in one
/// sense, until it has reached every dot.
class Dot_ConditionChecker : public Component {
 public:
  Event<> StrokeStarted;
  Event<float /*percentage*/> ScoreChanged;
  Event<int /*ID*/> DotReached;
  Event<DrawDotWarningTypes> Failed;
  Event<float /*percentage*/> Completed;

  Dot_ConditionChecker(Draw_GenericInput& input, kit::ChalkBrush& brush, DrawDotShape_Level level,
                       JudgeSettings settings);

  /// Wipes the surface and listens for a stroke.
  void Init();
  void StopListening();

 private:
  struct Stroke {
    Vec2 firstPoint{0};
    Vec2 initialPoint{0};  ///< Where the next judged move begins.
    int nextTarget = DrawDotShape_Level::kNoDot;
    bool isFirstTargetAssigned = false;
    int wrongWayCount = 0;
  };

  void InputSelect(Vec3 fingerPos);
  void InputDrag(Vec3 fingerPos, float speed);
  void InputRelease();
  void JudgeMove(Vec2 hand);
  bool CheckIfTargetReached(Vec2 hand) const;
  void ReachTarget(Vec2 hand);
  void WrongWayAttempt();
  void DecideTheScreen();
  void CompleteDrawing();

  Draw_GenericInput& _input;
  kit::ChalkBrush& _brush;
  DrawDotShape_Level _level;
  JudgeSettings _settings;
  DrawDot_PercentageAndCompletionChecker _completionChecker;
  Stroke _stroke;
  bool _nowDrawing = false;
};

}  // namespace zv::draw_dot_shape
