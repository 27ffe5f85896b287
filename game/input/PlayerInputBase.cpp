/*
 * Touches reach this class through a relay on the same object, and a list of the fingers that are
 * down decides which hook each one calls. The list is kept in order of touch, so its front is the
 * next finger to lead.
 */
#include "game/input/PlayerInputBase.h"

#include "engine/scene/GameObject.h"

namespace zv {

void PlayerInputBase::OnCreate() { _inputEventHandler = Object().GetOrAdd<InputEventHandler>(); }

void PlayerInputBase::OnStart() {
  _inputEventHandler->PointerDowned.Add(this, &PlayerInputBase::RouteDown);
  _inputEventHandler->PointerDragged.Add(this, &PlayerInputBase::RouteDrag);
  _inputEventHandler->PointerUpped.Add(this, &PlayerInputBase::RouteUp);
  // This switches the relay on, so a deactivation made before the start does not last.
  ActivateController();
}

void PlayerInputBase::ActivateController() {
  if (_inputEventHandler) _inputEventHandler->SetEnabled(true);
  InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
  if (_inputEventHandler) _inputEventHandler->SetEnabled(false);
}

void PlayerInputBase::RouteDown(const PointerEvent& event) {
  // A finger that is still listed lifted unseen, while the relay was off.
  std::erase(_fingers, event.pointerId);
  // Without multi-touch, a second finger is not listed while the first is down.
  if (_fingers.empty() || MultiTouchSupport) _fingers.push_back(event.pointerId);
  if (IsPrimary(event)) OnObjectSelected(event);
}

void PlayerInputBase::RouteDrag(const PointerEvent& event) {
  if (IsPrimary(event)) {
    OnObjectDragged(event);
  } else if (MultiTouchSupport) {
    OnMultitouchOtherFingersDragged(event);
  }
}

void PlayerInputBase::RouteUp(const PointerEvent& event) {
  // Asked while the finger is still listed, before the next line strikes it off.
  const bool wasPrimary = IsPrimary(event);
  std::erase(_fingers, event.pointerId);
  if (!wasPrimary) return;
  if (_fingers.empty()) {
    OnObjectReleased(event);
  } else {
    // If fingers 3 and 5 are down and 3 leads, lifting 3 hands over to 5 instead of releasing.
    OnFingerChanged(event, _fingers.front());
  }
}

}  // namespace zv
