#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::green_light_reflex {

/// Reports that a finger came down anywhere on the track.
class GreenLightReflex_InputHandler : public PlayerInputBase {
 public:
  Event<> OnSelect;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnSelect.Raise(); }
};

}  // namespace zv::green_light_reflex
