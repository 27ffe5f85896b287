/*
 * Finds which edge a stroke follows, in which sense, and which dot comes next. The first move that
 * fits an edge sets the course; later moves are held against that edge alone until
 * ReturnVirginNeighborOfDot turns to the next.
 */
#include "game/drawing/dots/DrawDotShape_Level.h"

#include "engine/render/flat/Polygon.h"

namespace zv::draw_dot_shape {

using Level = DrawDotShape_Level;

int Level::ReturnNextTargetDot(Vec2 previousPoint, Vec2 currentPoint) {
  const Vec2 move = currentPoint - previousPoint;
  if (!_course) {
    _course = ChooseCourse(move, currentPoint);
    if (!_course) return kNoDot;
  } else if (const auto match = MatchLine(_course->line, move, currentPoint)) {
    // Without a match, as just past a corner, the sense goes unchecked and the distance below
    // decides.
    if (match->course.isClockWise != _course->isClockWise || match->deviation >= _angleThresold) return kNoDot;
  }
  _lastDistance = DistanceLineFromPoint(_course->line, currentPoint);
  return _lastDistance > _distanceThresold ? kNoDot : TargetDot();
}

int Level::ReturnVirginNeighborOfDot() {
  _course->line = (_course->line + (_course->isClockWise ? 1 : ReturnDotCount() - 1)) % ReturnDotCount();
  return TargetDot();
}

std::optional<Level::Course> Level::ChooseCourse(Vec2 move, Vec2 point) const {
  std::optional<Course> best;
  float leastDeviation = _angleThresold;
  for (int line = 0; line < ReturnDotCount(); ++line) {
    const auto match = MatchLine(line, move, point);
    if (!match || match->deviation >= leastDeviation) continue;
    leastDeviation = match->deviation;
    best = match->course;
  }
  return best;
}

std::optional<Level::Match> Level::MatchLine(int line, Vec2 move, Vec2 point) const {
  if (DistanceLineFromPoint(line, point) >= _distanceThresold || !ReturnIfPointInsideTheLine(line, point)) return {};
  const float angle = Angle(Vec3(move, 0), Vec3(Dot(line + 1) - Dot(line), 0));
  // A move at 150 degrees to the edge runs against it and strays by 30.
  return Match{{line, angle <= 90}, std::min(angle, 180 - angle)};
}

float Level::DistanceLineFromPoint(int line, Vec2 point) const {
  return std::abs(Cross(Normalized(Dot(line + 1) - Dot(line)), point - Dot(line)));
}

bool Level::ReturnIfPointInsideTheLine(int line, Vec2 point) const {
  return glm::dot(point - Dot(line), point - Dot(line + 1)) <= 0;
}

}  // namespace zv::draw_dot_shape
