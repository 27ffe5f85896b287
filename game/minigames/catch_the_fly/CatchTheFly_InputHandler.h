#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::catch_the_fly {

/// Reports where on the screen a finger comes down.
class CatchTheFly_InputHandler : public PlayerInputBase {
 public:
  Event<Vec2 /*screenPosition*/> OnSelect;

 private:
  void OnObjectSelected(const PointerEvent& event) override { OnSelect.Raise(event.position); }
};

}  // namespace zv::catch_the_fly
