#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace zv {

/// Turns the touches on its object into events. The object needs a rectangle or a collider that touches can hit.
class InputEventHandler : public Component, public PointerHandler {
 public:
  Event<const PointerEvent&> PointerDowned;
  Event<const PointerEvent&> PointerDragged;
  Event<const PointerEvent&> PointerUpped;
  /// Raised for every relay, after its own event.
  static inline AppLocal<Event<const PointerEvent&>> PointerDownStatic;
  static inline AppLocal<Event<const PointerEvent&>> PointerUpStatic;

  void OnPointerDown(const PointerEvent& event) override {
    PointerDowned.Raise(event);
    PointerDownStatic->Raise(event);
  }
  void OnDrag(const PointerEvent& event) override { PointerDragged.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override {
    PointerUpped.Raise(event);
    PointerUpStatic->Raise(event);
  }
};

/// A relay that also tells when a finger comes over its object and leaves it.
class ExtendedInputEventHandler : public InputEventHandler {
 public:
  Event<const PointerEvent&> PointerEntered;
  Event<const PointerEvent&> PointerExited;

  void OnPointerEnter(const PointerEvent& event) override { PointerEntered.Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { PointerExited.Raise(event); }
};

}  // namespace zv
