#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"

namespace zv {
class Camera;
}

namespace zv::chestroom {

/// Covers the screen in the room's interface, so that nothing beneath the room takes a touch, and hands a tap to the
/// chest that the room's camera shows there.
class ChestPicker : public Component, public PointerHandler {
 public:
  explicit ChestPicker(const Camera& camera) : _camera(camera) {}

  void OnPointerClick(const PointerEvent& event) override;

 private:
  const Camera& _camera;
};

}  // namespace zv::chestroom
