#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::stacker_arcade {

/// Reports that a finger came down anywhere on the cabinet.
class StackerArcade_InputHandler : public PlayerInputBase {
 public:
  Event<> OnSelect;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnSelect.Raise(); }
};

}  // namespace zv::stacker_arcade
