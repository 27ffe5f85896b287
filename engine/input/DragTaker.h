#pragma once

#include "engine/input/Pointer.h"

namespace zv {

/// A handler that can take a finger over from a handler below it, as a scroll view does from its buttons. The loser
/// gets OnPointerUp and no click; the taker gets OnPointerDown and the rest of the gesture.
class DragTaker : public PointerHandler {
 public:
  /// Asked as the finger comes down, and whenever it has moved.
  virtual bool TakesDrag(const PointerEvent& event) const = 0;

 protected:
  ~DragTaker() = default;
};

}  // namespace zv
