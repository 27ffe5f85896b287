#pragma once

#include <vector>

#include "engine/physics/Body.h"
#include "engine/render/effects/ParticleSystem.h"

namespace zv::spin_bouncer {

class SpinBouncer_Controller;
class SpinBouncer_PlatformController;

/// The ball. It falls under gravity and, each time it comes down to the ring's height over an active tile, is thrown
/// up again by the same speed; over none, the run ends unless the portal waits below.
class SpinBouncer_Character : public Component {
 public:
  /// The local height at which a fall is judged: the ball's bottom on the tiles' top.
  static constexpr float kGroundY = -1.15f;
  /// Its scale in play, to which the portal brings it back.
  static constexpr float kPlayScale = 0.75f;
  static constexpr float kShrinkTime = 0.5f;
  static constexpr float kGrowTime = 0.5f;
  static constexpr float kRestTime = 1;

  /// Whether the portal will catch the next miss.
  bool JokerActivated = false;
  /// It has been thrown up again.
  Event<> Bounced;
  /// It came down where no tile was.
  Event<> Missed;

  /// `height` is the speed of a bounce per unit of mass.
  SpinBouncer_Character(SpinBouncer_PlatformController& platformController, Body3D& rb, ParticleSystem& splashParticle,
                        float height);

  /// Lets it bounce from the next physics step on.
  void Init(SpinBouncer_Controller& controller);
  /// It bounces no more, and falls freely.
  void EndLevel();
  /// Caught by the portal: shrinks away, comes back at the start and, after a rest, falls to bounce again.
  void JokerAnim();
  /// Back at the start after a continue, with nothing under it remembered.
  void ContinueGame();
  /// A tile that went away is no longer under it.
  void ForgetTile(const GameObject& tile);

 private:
  void OnPhysicsStep() override { OnFixedUpdate.Raise(); }
  void Jump();
  void Bounce();
  void OnTriggerEnter(Collider& other);
  void OnTriggerExit(Collider& other);

  SpinBouncer_PlatformController& _platformController;
  Body3D& _rb;
  ParticleSystem& _splashParticle;
  float _height;
  SpinBouncer_Controller* _controller = nullptr;
  /// The active tiles whose triggers it is in.
  std::vector<const GameObject*> _closeTiles;
  /// A bounce is being handled.
  bool isGround = false;
  Event<> OnFixedUpdate;
};

}  // namespace zv::spin_bouncer
