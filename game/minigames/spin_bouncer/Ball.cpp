/*
 * Builds the ball under a fixed anchor: the ball object has the body, the collider and the
 * character, its child "Look" has the mesh, and the splash hangs on the anchor. The splash
 * therefore stays at the landing place while the ball flies off.
 */
#include "game/minigames/spin_bouncer/Ball.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/minigames/spin_bouncer/Carousel.h"

namespace zv::spin_bouncer {
namespace {

// The ball object is scaled by kPlayScale, so the mesh and the collider are made larger or smaller
// to come out at kRadius. At a scale of 0.5 this would be 0.8.
constexpr float kMeshRadius = Ball::kRadius / SpinBouncer_Character::kPlayScale;
constexpr float kSquashTime = 0.22f;

/// White with bands of the player's blue and a cap of the reward's gold.
Mesh BeachBall() {
  Mesh ball = Mesh::Sphere(kMeshRadius, 24).Painted(kChalk);
  for (const float yaw : {0.0f, 90.0f}) {
    ball.Add(Mesh::Torus(kMeshRadius * 0.995f, kMeshRadius * 0.12f, 24).Painted(kSky), Vec3(0), {90, yaw, 0});
  }
  // The flattened cap tops out at 0.9 + 0.3 * 0.35 = 1.005 radii, just proud of the white sphere.
  ball.Add(Mesh::Sphere(kMeshRadius * 0.3f, 12).Painted(kAmber), {0, kMeshRadius * 0.9f, 0}, Vec3(0), {1, 0.35f, 1});
  return ball;
}

/// Sparks thrown up round the ball where it lands.
ParticleSystem& BuildSplash(GameObject& anchor) {
  const ParticleSettings sparks{.burst = 12,
                                .duration = 0.1f,
                                .area = {0.4f, 0, 0.4f},
                                .spread = 70,
                                .lifetime = {0.3f, 0.5f},
                                .speed = {1.8f, 3.2f},
                                .size = {0.06f, 0.13f},
                                .gravity = {0, -10, 0},
                                .colors = {kChalk, kAmber, kSky},
                                .endScale = 0.2f};
  // In the anchor's frame. Added to the anchor's rise, kGroundY and kRadius cancel out, which
  // leaves the sparks 0.05 above the tiles.
  const float bottom = SpinBouncer_Character::kGroundY - Ball::kRadius + 0.05f;
  return anchor.AddChild("Splash", {0, bottom, 0}).Add<ParticleSystem>(sparks);
}

}  // namespace

SpinBouncer_Character& Ball::AddTo(GameObject& world, SpinBouncer_PlatformController& platform) {
  const float rise = Carousel::kTileTop + Ball::kRadius - SpinBouncer_Character::kGroundY;
  GameObject& anchor = world.AddChild("BallAnchor", Carousel::kBouncePoint + Vec3(0, rise, 0));
  GameObject& ball = anchor.AddChild("Ball");
  ball.SetLocalScale(SpinBouncer_Character::kPlayScale);
  auto& body = ball.Add<Body3D>(BodySettings{.gravityScale = kGravityScale, .frozenRotation = kAllAxes});
  ball.Add<Collider3D>(ColliderShape::Sphere(kMeshRadius));
  // The squash scales this child, so it neither changes the collider nor disturbs the tweens that
  // scale the ball itself.
  GameObject& look = ball.AddChild("Look");
  look.Add<MeshRenderer>(BeachBall()).SetGloss(0.6f);
  ball.Add<DropShadow>().OnFloor(Carousel::kTileTop + 0.01f).SetReach(Carousel::kRadius * 1.6f);

  auto& character = ball.Add<SpinBouncer_Character>(platform, body, BuildSplash(anchor), kHeight);
  character.Bounced.Add(&look, [&look] {
    look.SetLocalScale({1.25f, 0.7f, 1.25f});
    Tween::Scale(look, 1, kSquashTime).SetEase(Ease::OutBack);
  });
  return character;
}

}  // namespace zv::spin_bouncer
