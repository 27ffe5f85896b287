/*
 * Turns pointer events into presses by remembering the one finger that holds the button. A click
 * counts only after an up from that same finger, so the up must come first. Sliding off or being
 * disabled lets go early, and no Clicked follows.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/render/Brush.h"

namespace zv {
namespace {

/// How far a held finger may stray, so that neither a wobble nor the key's own sinking cancels the press.
constexpr float kSlop = 36;

}  // namespace

Button& Button::SetInteractable(bool interactable) {
  if (std::exchange(_isInteractable, interactable) == interactable) return *this;
  Release();
  InteractableChanged.Raise(interactable);
  return *this;
}

Bounds2D Button::TouchBounds() const {
  const Vec2 size = glm::max(GetRect().Size(), Vec2(kMinTouchSize));
  // A button 100 wide takes touches over 126, and while pressed over 126 + 2 * 36 = 198.
  return CenteredBounds(GetRect().Bounds().Center(), IsPressed() ? size + 2 * kSlop : size);
}

bool Button::HasAppeared() const { return IsRunning() && Time::UnscaledNow() - _shownSince >= _appearTime; }

void Button::OnEnable() { _shownSince = Time::UnscaledNow(); }

void Button::OnPointerDown(const PointerEvent& event) {
  if (!_isInteractable || IsPressed() || !HasAppeared()) return;
  _finger = event.pointerId;
  PressedChanged.Raise(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
  _wasHeldUntilLift = _finger == event.pointerId;
  if (_wasHeldUntilLift) Release();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (std::exchange(_wasHeldUntilLift, false) && _isInteractable) Clicked.Raise();
}

void Button::OnPointerExit(const PointerEvent& event) {
  if (_finger == event.pointerId) Release();
}

void Button::Release() {
  // The finger is cleared before the event, so handlers already see IsPressed() as false and a
  // second Release raises nothing.
  if (std::exchange(_finger, std::nullopt)) PressedChanged.Raise(false);
}

}  // namespace zv
