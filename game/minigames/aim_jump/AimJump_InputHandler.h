#pragma once

#include "engine/render/Camera.h"
#include "game/input/InputPositionUtil.h"
#include "game/input/PlayerInputBase.h"

namespace zv::aim_jump {

/// Reports the finger with the point of the play plane (z = 0) under it.
class AimJump_InputHandler : public PlayerInputBase {
 public:
  Event<const PointerEvent&, Vec3 /*worldPoint*/> OnSelect;
  Event<const PointerEvent&, Vec3 /*worldPoint*/> OnDrag;
  Event<const PointerEvent&> OnRelease;

  explicit AimJump_InputHandler(const Camera& camera) : _camera(camera) {}

 private:
  void OnObjectSelected(const PointerEvent& event) override { OnSelect.Raise(event, WorldPoint(event.position)); }
  void OnObjectDragged(const PointerEvent& event) override { OnDrag.Raise(event, WorldPoint(event.position)); }
  void OnObjectReleased(const PointerEvent& event) override { OnRelease.Raise(event); }

  /// The camera looks down a little, so the plane is met along the ray rather than at a fixed depth.
  Vec3 WorldPoint(Vec2 screenPoint) const {
    return {Vec2(InputPositionUtil::ScreenToWorldPositionZ(screenPoint, _camera, 0)), 0};
  }

  const Camera& _camera;
};

}  // namespace zv::aim_jump
