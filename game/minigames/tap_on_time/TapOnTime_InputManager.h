/*
 * Turns the selection callback of PlayerInputBase into a Tap event, dropping the pointer's
 * position.
 */
#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::tap_on_time {

class TapOnTime_InputManager : public PlayerInputBase {
 public:
  Event<> Tap;

 private:
  void OnObjectSelected(const PointerEvent&) override { Tap.Raise(); }
};

}  // namespace zv::tap_on_time
