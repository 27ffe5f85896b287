/*
 * Selected, dragged and released events pass through the base's choice of a leading finger, while
 * enter and exit come straight from the pointer interface.
 */
#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv {

/// A ready-made multi-touch handler, for code that would rather listen than derive.
class EasyInputManager : public PlayerInputBase, public PointerHandler {
 public:
  Event<const PointerEvent&> Selected;
  Event<const PointerEvent&> Dragged;
  Event<const PointerEvent&> Released;
  Event<const PointerEvent&> Entered;
  Event<const PointerEvent&> Exited;

 private:
  // With several fingers listed, lifting the leading one while others stay down raises no
  // Released; that waits for the last.
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const PointerEvent& event) override { Selected.Raise(event); }
  void OnObjectDragged(const PointerEvent& event) override { Dragged.Raise(event); }
  void OnObjectReleased(const PointerEvent& event) override { Released.Raise(event); }
  void OnPointerEnter(const PointerEvent& event) override { Entered.Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { Exited.Raise(event); }
};

}  // namespace zv
