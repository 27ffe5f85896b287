/*
 * Turns the wheel between two fixed angles and plays the effects of a collection. Rotate flips the
 * colour that the spawner compares with each arriving orb, and Collect, called by the spawner on a
 * match, shortens the turn time that the next Rotate uses.
 */
#include "game/minigames/rotate_collect/RotateCollect_CircleParent.h"

#include "engine/animation/Tween.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Effects.h"

namespace zv::rotate_collect {
namespace {

constexpr float kQuickestTurn = 0.25f;
constexpr float kTurnGain = 0.05f;

}  // namespace

// A tap in the first half of a turn is dropped with a soft vibration, not queued. A later one
// cancels the rest of the turn and heads back from the angle reached.
void RotateCollect_CircleParent::Rotate() {
  if (_isRotating) {
    VibrationManager::Vibrate(HapticKind::SoftImpact);
    return;
  }
  SoundManager::PlayOneShot(SoundTypes::RotateCollect_Rotate);
  GameObject& circle = Object();
  Tween::Cancel(circle);
  // The cancel may cut a collection's pulse short.
  circle.SetLocalScale(1);
  _isRotating = true;
  VibrationManager::Vibrate(HapticKind::RigidImpact);
  // The colour has not flipped yet, so it tells which way to go. The target is an absolute angle,
  // so a turn cut short leaves no error behind.
  Tween::RotateLocal(circle, {0, 0, isColorFirst ? 180 : 0}, _rotateTime).SetEase(Ease::OutQuad);
  // By half the time OutQuad has covered three quarters of the turn, so the new colour already
  // faces the lane.
  Tween::DelayedCall(circle, 0.5f * _rotateTime, [this] {
    _isRotating = false;
    isColorFirst = !isColorFirst;
  });
}

void RotateCollect_CircleParent::Collect() {
  GameObject& circle = Object();
  // Asks the tweens and not _isRotating, which is already false in the second half of a turn.
  if (!Tween::IsTweening(circle)) Tween::Scale(circle, kPulseScale, kPulseTime).PingPong(1);
  kit::Burst(*circle.Parent(), circle.LocalPosition(), kChalk, 260, 12);
  kit::Ripple(*circle.Parent(), circle.LocalPosition(), kChalk, 260);
  // Two collections take it from 0.35 s to about 0.25 s, where it stays.
  if (_rotateTime > kQuickestTurn) _rotateTime -= kTurnGain;
}

}  // namespace zv::rotate_collect
