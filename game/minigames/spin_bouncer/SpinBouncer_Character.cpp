/*
 * Judges each landing of the ball. Trigger events keep _closeTiles, the active tiles that the ball
 * is over, and in each physics step Jump checks the height: at kGroundY or lower, a listed tile
 * means a bounce and an empty list a miss. isGround marks a landing as judged until the ball is on
 * its way again.
 */
#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Controller.h"
#include "game/minigames/spin_bouncer/SpinBouncer_PlatformController.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Tile.h"

namespace zv::spin_bouncer {
namespace {

/// Long enough for the thrown ball to have left the judging height.
constexpr float kGroundRelease = 0.02f;

}  // namespace

SpinBouncer_Character::SpinBouncer_Character(SpinBouncer_PlatformController& platformController, Body3D& rb,
                                             ParticleSystem& splashParticle, float height)
    : _platformController(platformController), _rb(rb), _splashParticle(splashParticle), _height(height) {
  _rb.TriggerEntered.Add(this, &SpinBouncer_Character::OnTriggerEnter);
  _rb.TriggerExited.Add(this, &SpinBouncer_Character::OnTriggerExit);
}

void SpinBouncer_Character::Init(SpinBouncer_Controller& controller) {
  // Set before Jump can run, since a miss calls the controller.
  _controller = &controller;
  OnFixedUpdate.Add(this, &SpinBouncer_Character::Jump);
}

void SpinBouncer_Character::EndLevel() { OnFixedUpdate.Remove(this, &SpinBouncer_Character::Jump); }

void SpinBouncer_Character::Jump() {
  if (isGround || Object().LocalPosition().y > kGroundY) return;
  // Set before the outcome is known, so a ball that falls on is not judged again in the next step.
  isGround = true;
  if (!_closeTiles.empty()) return Bounce();
  if (JokerActivated) return;  // It falls on, into the portal.
  VibrationManager::Vibrate(HapticKind::Failure);
  Missed.Raise();
  _controller->EndGame();
}

void SpinBouncer_Character::Bounce() {
  _platformController.UpdateCircle();
  // The speed is replaced, not added to, so a bounce is as high however fast the ball came down.
  _rb.SetVelocity({0, _rb.Mass() * _height, 0});
  _splashParticle.Play();
  // Cleared at once, the flag would let the next step judge the same landing again. At 9.4 units a
  // second, the ball climbs about 0.19 in this time.
  Tween::DelayedCall(Object(), kGroundRelease, [this] { isGround = false; });
  VibrationManager::Vibrate(HapticKind::Success);
  SoundManager::PlayOneShotWithRandomPitch(SoundTypes::SpinBounce_Bounce, 0.9f, 1.5f);
  Bounced.Raise();
}

void SpinBouncer_Character::JokerAnim() {
  GameObject& ball = Object();
  // Holds the ball against gravity while it shrinks, moves to the anchor and grows.
  _rb.SetKinematic(true);
  Tween::Scale(ball, 0, kShrinkTime).SetEase(Ease::InBack).OnComplete([this, &ball] {
    ball.SetLocalPosition(Vec3(0));
    Tween::Scale(ball, kPlayScale, kGrowTime).SetEase(Ease::OutBack).OnComplete([this, &ball] {
      Tween::DelayedCall(ball, kRestTime, [this] {
        // Judging resumes only here, with the ball back at the anchor and released.
        _rb.SetKinematic(false);
        JokerActivated = false;
        isGround = false;
      });
    });
  });
}

void SpinBouncer_Character::ContinueGame() {
  // A tile left from the last fall would turn a hole into a bounce.
  _closeTiles.clear();
  _rb.SetVelocity(Vec3(0));
  isGround = false;
}

// Does nothing for an object that is not listed, so OnTriggerExit can pass on whatever the ball
// leaves.
void SpinBouncer_Character::ForgetTile(const GameObject& tile) { std::erase(_closeTiles, &tile); }

void SpinBouncer_Character::OnTriggerEnter(Collider& other) {
  const auto* tile = other.Object().Get<SpinBouncer_Tile>();
  // Other triggers and inactive tiles do not count, and a tile is listed once.
  if (!tile || !tile->IsActive() ||
      std::find(_closeTiles.begin(), _closeTiles.end(), &other.Object()) != _closeTiles.end())
    return;
  _closeTiles.push_back(&other.Object());
}

void SpinBouncer_Character::OnTriggerExit(Collider& other) { ForgetTile(other.Object()); }

}  // namespace zv::spin_bouncer
