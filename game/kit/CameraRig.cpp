/*
 * Glides and jumps change only the rig's height and the chase only its x, so a chase can go on
 * during a glide.
 */
#include "game/kit/CameraRig.h"

namespace zv::kit {

Tween CameraRig::GlideToY(float y, float seconds) {
  Tween::Cancel(Object());
  return Tween::MoveY(Object(), y, seconds);
}

void CameraRig::ClimbTo(float y, float seconds) {
  if (y > Object().Position().y) GlideToY(y, seconds);
}

void CameraRig::JumpToY(float y) {
  Tween::Cancel(Object());
  const Vec3 at = Object().Position();
  Object().SetPosition({at.x, y, at.z});
}

void CameraRig::Chase(const GameObject& target, float smoothing) {
  _target = &target;
  SetSmoothing(smoothing);
}

void CameraRig::OnPhysicsStep() {
  if (!_target) return;
  const Vec3 at = Object().Position();
  // The step shrinks with the gap: at 0.1, a gap of 2 closes by 0.2, then by 0.18.
  Object().SetPosition({at.x + (_target->Position().x - at.x) * _smoothing, at.y, at.z});
}

}  // namespace zv::kit
