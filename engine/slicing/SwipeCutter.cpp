/*
 * Follows the first finger down until it lifts or the cutter is disabled, and ignores events of
 * other fingers. Lifting cuts from press to release.
 */
#include "engine/slicing/SwipeCutter.h"

#include <utility>

namespace zv {

void SwipeCutter::OnPointerDown(const PointerEvent& event) {
  if (!_finger) _finger = event.pointerId;
  OnDrag(event);
}

void SwipeCutter::OnDrag(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  Aimed.Raise(_camera.ScreenToWorld(event.pressPosition), _camera.ScreenToWorld(event.position));
}

void SwipeCutter::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  // Comes before the length check, so SwipeEnded is raised for short swipes too, and ahead of
  // Sliced.
  EndSwipe();
  const Vec2 from = _camera.ScreenToWorld(event.pressPosition);
  const Vec2 to = _camera.ScreenToWorld(event.position);
  if (glm::distance(from, to) < _minLength) return;
  const std::vector<Sliceable*> pieces = Sliceable::CutAll(from, to);
  if (!pieces.empty()) Sliced.Raise(from, to, pieces);
}

void SwipeCutter::EndSwipe() {
  // Empties _finger before raising, so each swipe ends once.
  if (std::exchange(_finger, std::nullopt)) SwipeEnded.Raise();
}

}  // namespace zv
