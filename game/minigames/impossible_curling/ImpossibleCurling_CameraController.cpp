/*
 * While following is on, eases the camera's x towards the stone's at each physics step, applying
 * only moves that raise x.
 */
#include "game/minigames/impossible_curling/ImpossibleCurling_CameraController.h"

namespace zv::impossible_curling {

void ImpossibleCurling_CameraController::OnPhysicsStep() {
  if (!_isFollowing) return;
  const Vec3 at = Object().Position();
  const float x = at.x + (_targetTransform.Position().x - at.x) * std::clamp(_lerpAmount, 0.0f, 1.0f);
  if (x > at.x) Object().SetPosition({x, at.y, at.z});
}

}  // namespace zv::impossible_curling
