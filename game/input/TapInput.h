#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv {

/// For a game that only needs to know when the finger comes down and when it lifts, not where.
class TapInput : public PlayerInputBase {
 public:
  Event<> Pressed;
  Event<> Released;

 private:
  void OnObjectSelected(const PointerEvent&) override { Pressed.Raise(); }
  void OnObjectReleased(const PointerEvent&) override { Released.Raise(); }
};

}  // namespace zv
