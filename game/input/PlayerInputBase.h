#pragma once

#include <vector>

#include "game/input/InputEventHandler.h"

namespace zv {

/// The base of a game's input handler: it follows one finger, the primary, and calls the hooks that the game overrides.
/// A gesture is one OnObjectSelected, any number of OnObjectDragged and one OnObjectReleased.
class PlayerInputBase : public Component {
 public:
  virtual void ActivateController();
  /// No touch arrives until the controller is activated again.
  virtual void DeactivateController();

 protected:
  /// Finds or adds the object's relay. An override must call this.
  void OnCreate() override;
  /// Listens to the relay and activates the controller. An override must call this.
  void OnStart() override;

  virtual void InitOnActivate() {}
  virtual void OnObjectSelected(const PointerEvent&) {}
  virtual void OnObjectDragged(const PointerEvent&) {}
  virtual void OnObjectReleased(const PointerEvent&) {}
  /// With multi-touch: a finger other than the primary moved.
  virtual void OnMultitouchOtherFingersDragged(const PointerEvent&) {}
  /// With multi-touch: the primary lifted, and the earliest of the others took over.
  virtual void OnFingerChanged(const PointerEvent& /*oldFingerData*/, int /*newFingerID*/) {}

  /// Without it, other fingers are ignored. With it, a gesture lasts until the last finger lifts.
  bool MultiTouchSupport = false;

 private:
  bool IsPrimary(const PointerEvent& event) const { return !_fingers.empty() && _fingers.front() == event.pointerId; }
  void RouteDown(const PointerEvent& event);
  void RouteDrag(const PointerEvent& event);
  void RouteUp(const PointerEvent& event);

  Ref<InputEventHandler> _inputEventHandler;
  /// The fingers of the gesture in the order in which they came down, so the primary first.
  std::vector<int> _fingers;
};

}  // namespace zv
