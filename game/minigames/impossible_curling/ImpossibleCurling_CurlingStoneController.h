#pragma once

#include "engine/physics/Body.h"
#include "engine/ui/Rect.h"
#include "game/input/InputEventHandler.h"

namespace zv::impossible_curling {

/// The throw: while the finger is held a power bar fills and empties in turn, and the lift pushes the stone along the
/// ice once, as hard as the bar stood. Two seconds on, the stone is watched until it comes to rest.
class ImpossibleCurling_CurlingStoneController : public Component {
 public:
  struct Settings {
    float barFillingSpeed;  ///< Fill units a second.
    float forceMultiplier;  ///< The push of a full bar, for one physics step.
  };
  struct Bar {
    Rect& filler;  ///< Anchored at the left of its frame, inset by its x.
    Rect& frame;   ///< Hidden after the throw.
  };

  Event<> StartedRolling;
  /// Once, when the stone has come to rest.
  Event<> FinishedRolling;

  ImpossibleCurling_CurlingStoneController(InputEventHandler& input, Body2D& body, Bar bar, Settings settings);

  /// Listens for the finger.
  void Initialize();

  float BarFillAmount() const { return _barFillAmount; }
  bool HasThrown() const { return _hasThrown; }

 private:
  void OnTap(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);
  void OnUpdate() override;
  void UpdateBarFillAmount(float fillRate);

  InputEventHandler& _inputEventHandler;
  Body2D& _rb;
  Bar _bar;
  Settings _settings;
  float _barFillAmount = 0;
  bool _isIncreasing = true;
  bool _isHolding = false;
  bool _hasThrown = false;
  bool _checkForCompletion = false;
};

}  // namespace zv::impossible_curling
