/*
 * Turns the body's trigger contacts into score, camera moves, side wraps and the end of a run. The
 * score doubles as a 1-based index into _platforms, and both ways back, through the portal and by
 * a continue, look up their spot with it. Init must therefore have handed the platforms over,
 * lowest first, before the first landing.
 */
#include "game/minigames/aim_jump/AimJump_Character.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/minigames/aim_jump/AimJump_Markers.h"
#include "game/minigames/aim_jump/AimJump_Portal.h"

namespace zv::aim_jump {
namespace {

constexpr float kPortalTime = 0.5f;
/// A new best is a little higher than the last one, not a second landing on it.
constexpr float kSameHeight = 0.01f;

}  // namespace

AimJump_Character::AimJump_Character(kit::LiveScore& score, GameObject& camera, Body3D& rb, float lastPos)
    : _score(score), _camera(camera), _rb(rb), _lastPos(lastPos) {
  _rb.TriggerEntered.Add(this, &AimJump_Character::OnTriggerEnter);
  _rb.TriggerStayed.Add(this, &AimJump_Character::OnTriggerStay);
}

// Score 3 reads _platforms[2]. The result is in the platforms' local space, and JokerAnim uses it
// as a local position too.
Vec3 AimJump_Character::GetLastPos() const {
  if (Score() == 0) return _start;
  const int index = std::clamp(Score() - 1, 0, static_cast<int>(_platforms.size()) - 1);
  return _platforms[index]->LocalPosition() + kUp;
}

void AimJump_Character::SetStart(Vec3 start) {
  _start = start;
  Object().SetPosition(start);
}

// Kinematic throughout, so that the tweens alone place the body: 0.5 s shrinking into the portal,
// then 0.5 s growing back above the best platform.
void AimJump_Character::JokerAnim(AimJump_Portal& portal) {
  _rb.SetKinematic(true);
  Tween::Move(Object(), portal.Object().Position(), kPortalTime).SetEase(Ease::InQuad);
  Tween::Scale(Object(), 0, kPortalTime).SetEase(Ease::InBack);
  Tween::DelayedCall(Object(), kPortalTime, [this] {
    // Held until the way in is over, so that touching the lower border beside the portal does not
    // count as a fall.
    jokerActive = false;
    Object().SetLocalPosition(GetLastPos());
    Tween::Scale(Object(), 1, kPortalTime).SetEase(Ease::OutBack).OnComplete([this] { _rb.SetKinematic(false); });
  });
}

// Clearing the velocity keeps the speed of the fall out of the new try, and clearing _hasFallen
// lets the next fall count.
void AimJump_Character::ContinueGame() {
  _hasFallen = false;
  _rb.SetVelocity(Vec3(0));
  Object().SetPosition(Score() == 0 ? _start : _platforms[Score() - 1]->Position() + kUp);
  _rb.SetKinematic(false);
}

void AimJump_Character::OnTriggerEnter(Collider& other) {
  GameObject& object = other.Object();
  if (object.Get<AimJump_Platform>() && object.Parent()) return LandOn(*object.Parent());
  if (object.Get<AimJump_Sides>()) return Wrap();
  if (!object.Get<AimJump_LowerBorder>() || jokerActive || _hasFallen) return;
  _hasFallen = true;
  Fell.Raise();
  VibrationManager::Vibrate(HapticKind::Failure);
  Tween::DelayedCall(Object(), kEndDelay, [this] { _score.Finish(); });
}

void AimJump_Character::OnTriggerStay(Collider& other) {
  // At rest with its side in an edge, it entered the edge long ago; a launch outwards from there comes round too,
  // rather than leaving the column for good.
  if (other.Object().Get<AimJump_Sides>()) Wrap();
}

// _lastPos only rises. From -2.5, a platform at y = -1 lifts it to -0.5 and sends the camera to
// 0.75; landing there again fails the test against -0.51 and changes nothing.
void AimJump_Character::LandOn(GameObject& platform) {
  const float py = platform.LocalPosition().y;
  if (_lastPos < py + kStandHeight - kSameHeight) _lastPos = py + kStandHeight;
  // Skipped platforms count: going from the 2nd straight to the 5th scores 5. A platform not in
  // the list leaves the score alone.
  const auto found = std::find(_platforms.begin(), _platforms.end(), &platform);
  const int index = static_cast<int>(found - _platforms.begin()) + 1;
  const bool isNewBest = found != _platforms.end() && index > Score();
  VibrationManager::Vibrate(HapticKind::Success);
  Tween::Cancel(_camera);
  Tween::MoveLocalY(_camera, _lastPos + kCameraLead, kCameraTime).SetEase(Ease::InOutSine);
  // Every landing shows the best so far.
  _score.Set(isNewBest ? index : Score());
  if (isNewBest) Climbed.Raise(index, platform);
}

// Mirrors x only while moving outwards. At x = 2 with vx = 3 it goes to -2, where the signs
// differ, so the trigger on that side does not send it back.
void AimJump_Character::Wrap() {
  const Vec3 at = Object().LocalPosition();
  const float vx = _rb.Velocity().x;
  if ((at.x > 0 && vx > 0) || (at.x < 0 && vx < 0)) Object().SetLocalX(-at.x);
}

}  // namespace zv::aim_jump
