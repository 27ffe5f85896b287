/*
 * Moves the sprinter by setting the body's velocity at each step, then picks the gait, its
 * playback speed and the dust from the forward speed that results.
 */
#include "game/minigames/impossible_run/ImpossibleRun_Character.h"

#include "engine/core/Time.h"

namespace zv::impossible_run {
namespace {

/// The gaits, from the speed where each begins, with the dust it raises each second.
struct Gait {
  const char* clip;
  float from;
  float dust;
};
// Fastest first, because Animate takes the first gait whose start the speed has reached.
constexpr Gait kGaits[] = {{"SpeedRun", 6, 12}, {"Run", 3, 5}, {"Walk", 0, 0}};

}  // namespace

ImpossibleRun_Character::ImpossibleRun_Character(Body3D& rb, Animator& animator, ParticleSystem& dust)
    : _rb(rb), _animator(animator), _dust(dust) {}

void ImpossibleRun_Character::Place(float x) {
  Object().SetLocalPosition({x, 0, Object().LocalPosition().z});
  _start = x;
  Stop();
}

void ImpossibleRun_Character::Run(float speed, bool isLearning) {
  Vec3 velocity = _rb.Velocity() + Vec3(kPush * Time::kPhysicsStep, 0, 0);
  const Vec3 held{std::clamp(velocity.x, 0.0f, speed), 0, 0};
  // Closes most of the gap to the held speed: pushed to 5 with a limit of 4, it drops to 4.05, or
  // to 4.5 in the tutorial. Sideways and vertical motion fades likewise.
  velocity += (held - velocity) * (isLearning ? kTutorialBlend : kBlend);
  _rb.SetVelocity(velocity);
  Animate(velocity.x);
}

void ImpossibleRun_Character::Stop() {
  _rb.SetVelocity(Vec3(0));
  _dust.settings.rate = 0;
  _animator.SetFloat("AnimSpeed", 1);
  _animator.Play("Idle");
}

void ImpossibleRun_Character::Animate(float speed) {
  const Gait& gait =
      *std::find_if(std::begin(kGaits), std::end(kGaits), [speed](const Gait& g) { return speed >= g.from; });
  if (_animator.CurrentClip() != _animator.FindClip(gait.clip)) _animator.Play(gait.clip);
  // Playback quickens within a gait: at 4.5 the run plays at 1.5.
  _animator.SetFloat("AnimSpeed", (speed - gait.from) / 3 + 1);
  _dust.settings.rate = gait.dust;
}

}  // namespace zv::impossible_run
