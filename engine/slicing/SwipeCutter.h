#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/slicing/Sliceable.h"

namespace zv {

/// Turns each swipe on its object into a straight cut through all sliceable shapes, from where the finger came down to
/// where it lifts. It follows one finger. Points are in the world, as an orthographic camera sees it.
class SwipeCutter : public Component, public PointerHandler {
 public:
  /// As the finger comes down, and whenever it moves.
  Event<Vec2 /*from*/, Vec2 /*to*/> Aimed;
  /// The finger has lifted, or the cutter was disabled.
  Event<> SwipeEnded;
  /// Only for a swipe that cut something.
  Event<Vec2 /*from*/, Vec2 /*to*/, const std::vector<Sliceable*>& /*new pieces*/> Sliced;

  /// A swipe shorter than `minLength` cuts nothing.
  SwipeCutter(const Camera& camera, float minLength) : _camera(camera), _minLength(minLength) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnDisable() override { EndSwipe(); }
  void EndSwipe();

  const Camera& _camera;
  float _minLength;
  std::optional<int> _finger;
};

}  // namespace zv
