#pragma once

#include "engine/core/Math.h"

namespace zv {

/// One finger at one moment, in screen units.
/// Positions and movements are in screen units (see Screen), which are also what a game's rules mean by a pixel.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};          ///< The movement since this finger's previous event.
  Vec2 pressPosition{0};  ///< Where the finger came down.
  /// It came down while no other finger was held, and so acts as the pointer: a game that follows one finger ignores
  /// the others' presses and lifts.
  bool isPrimary = false;
};

/// Makes a component receive the touches that land on its object's interface rectangle or collider, or on those of a
/// child with no handler of its own. The object that got the press gets that finger's drags and its lift, wherever
/// they happen.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// At most once a frame for each finger, and not while it rests.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the finger lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace zv
