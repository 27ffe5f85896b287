#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace zv::draw_dot_shape {

/// A closed figure, and the edge of it that a stroke is following. A dot's ID is its place in the list, and edge i
/// runs from dot i to the next, which is the clockwise sense.
class DrawDotShape_Level {
 public:
  static constexpr int kNoDot = -1;

  /// A move belongs to an edge while it is nearer to it than `distanceThresold` and turns from it by less than
  /// `angleThresold` degrees.
  DrawDotShape_Level(std::vector<Vec2> dots, float distanceThresold, float angleThresold)
      : _dots(std::move(dots)), _distanceThresold(distanceThresold), _angleThresold(angleThresold) {}

  /// Forgets the edge and the sense.
  void ResetLevel() { _course.reset(); }
  int ReturnDotCount() const { return static_cast<int>(_dots.size()); }
  float ReturnDistance(Vec2 hand, int dotId) const { return glm::distance(hand, Dot(dotId)); }

  /// The dot that a move heads for, or kNoDot when it strays or runs against the sense. The first move that runs
  /// along an edge chooses that edge and the sense.
  int ReturnNextTargetDot(Vec2 previousPoint, Vec2 currentPoint);
  /// Turns onto the next edge once the dot at the end of this one is reached, and returns the dot at its end.
  int ReturnVirginNeighborOfDot();
  /// How far the last move that kept the sense was from its edge.
  float LastDistance() const { return _lastDistance; }

 private:
  struct Course {
    int line;
    bool isClockWise;
  };
  struct Match {
    Course course;
    float deviation;  ///< Degrees.
  };

  Vec2 Dot(int id) const { return _dots[static_cast<size_t>(id) % _dots.size()]; }
  int TargetDot() const { return (_course->line + (_course->isClockWise ? 1 : 0)) % ReturnDotCount(); }
  std::optional<Course> ChooseCourse(Vec2 move, Vec2 point) const;
  /// How a move runs along an edge; nothing when its point is not beside the edge.
  std::optional<Match> MatchLine(int line, Vec2 move, Vec2 point) const;
  /// From the endless line through the edge.
  float DistanceLineFromPoint(int line, Vec2 point) const;
  /// In the circle whose diameter is the edge.
  bool ReturnIfPointInsideTheLine(int line, Vec2 point) const;

  std::vector<Vec2> _dots;
  float _distanceThresold;
  float _angleThresold;
  std::optional<Course> _course;
  float _lastDistance = 0;
};

}  // namespace zv::draw_dot_shape
