#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::balance_it {

/// The finger that comes down, and each step of its drag.
class BalanceIt_InputHandler : public PlayerInputBase {
 public:
  Event<> OnSelect;
  Event<const PointerEvent&> OnDrag;

 private:
  void OnObjectSelected(const PointerEvent&) override { OnSelect.Raise(); }
  void OnObjectDragged(const PointerEvent& event) override { OnDrag.Raise(event); }
};

}  // namespace zv::balance_it
