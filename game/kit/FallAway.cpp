#include "game/kit/FallAway.h"

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {
namespace {

constexpr float kFallSeconds = 3;

}  // namespace

void FallAway(Body3D& body, GameObject& fallsIn, Fall fall) {
  GameObject& piece = body.Object();
  piece.SetParent(fallsIn);
  // The turn is the tween's alone; the solver moves the piece but leaves its rotation be.
  body.Settings().frozenRotation = kAllAxes;
  body.SetKinematic(false);
  body.AddImpulse({fall.push, 0, 0});
  Tween::RotateBy(piece, kForward, fall.turnDegrees, kFallSeconds).SetEase(Ease::OutQuad);
  Tween::DelayedCall(piece, kFallSeconds, [&piece] { piece.Destroy(); });
}

}  // namespace zv::kit
