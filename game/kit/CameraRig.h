#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// Carries the camera after what the player follows: it glides to a new height, climbs but never sinks, jumps back at
/// once for a continue, or keeps up with a runner at every physics step. Only one glide runs at a time.
///
///     auto& rig = world.AddChild("CameraRig").Add<kit::CameraRig>();
///     stage.camera.Object().SetParent(rig.Object(), false);
///     rig.ClimbTo(rocket.Position().y, 1);
class CameraRig : public Component {
 public:
  /// Over `seconds`, in place of the glide under way. The tween's completion is the arrival.
  Tween GlideToY(float y, float seconds);
  /// A glide to a height above the rig's own; a lower one leaves the rig, and any glide under way, as they are.
  void ClimbTo(float y, float seconds);
  /// There at once, with the glide under way dropped.
  void JumpToY(float y);

  /// From the next physics step on, closes `smoothing` (0 to 1) of the gap to the target's x at every step.
  void Chase(const GameObject& target, float smoothing);
  void SetSmoothing(float smoothing) { _smoothing = glm::clamp(smoothing, 0.0f, 1.0f); }
  void StopChasing() { _target = nullptr; }

 private:
  void OnPhysicsStep() override;

  Ref<const GameObject> _target;
  float _smoothing = 0;
};

}  // namespace zv::kit
