#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Widget.h"

namespace zv {

/// Makes its rectangle pressable, by one finger at a time. It has no look of its own. The press is cancelled when the
/// finger slides off or a scroll view takes it.
class Button : public Widget, public PointerHandler {
 public:
  /// However small it looks, it takes touches over this much in each direction.
  static constexpr float kMinTouchSize = 126;
  /// For this long after it comes on show, while it eases in, it takes no press: a tap meant for what was there before
  /// must not land on it.
  static constexpr double kAppearTime = 0.25;

  Event<> Clicked;
  /// True as it goes down; false as it comes up, before Clicked or without it.
  Event<bool> PressedChanged;
  Event<bool> InteractableChanged;

  bool IsPressed() const { return _finger.has_value(); }
  bool IsInteractable() const { return _isInteractable; }
  /// It has been on show long enough to take a press.
  bool HasAppeared() const;
  /// Off: it still takes touches, but does not answer them.
  Button& SetInteractable(bool interactable);
  /// For a piece of play that comes and goes under quick fingers, such as a target to hit: it takes a press as soon
  /// as it is on show. A finger already down as it came still never presses it.
  Button& TakePressesAtOnce() {
    _appearTime = 0;
    return *this;
  }

  /// Where it takes touches, in the object's own coordinates.
  Bounds2D TouchBounds() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Release(); }

 private:
  void Release();

  double _shownSince = 0;  ///< Unscaled, so that a paused game's keys appear as well.
  double _appearTime = kAppearTime;
  std::optional<int> _finger;
  bool _wasHeldUntilLift = false;
  bool _isInteractable = true;
};

}  // namespace zv
