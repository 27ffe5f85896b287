#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::laser_slice {

/// Reports that a finger came down anywhere on the lab.
class LaserSlice_InputHandler : public PlayerInputBase {
 public:
  Event<> OnSelect;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnSelect.Raise(); }
};

}  // namespace zv::laser_slice
