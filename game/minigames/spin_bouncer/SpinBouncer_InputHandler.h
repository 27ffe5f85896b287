#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::spin_bouncer {

/// The primary finger: down, each drag, and up.
class SpinBouncer_InputHandler : public PlayerInputBase {
 public:
  Event<> OnSelect;
  Event<const PointerEvent&> OnDrag;
  Event<> OnRelease;

 private:
  void OnObjectSelected(const PointerEvent& /*event*/) override { OnSelect.Raise(); }
  void OnObjectDragged(const PointerEvent& event) override { OnDrag.Raise(event); }
  void OnObjectReleased(const PointerEvent& /*event*/) override { OnRelease.Raise(); }
};

}  // namespace zv::spin_bouncer
