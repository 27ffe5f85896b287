#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/effects/ParticleSystem.h"

namespace zv::impossible_run {

/// The sprinter of the race: pushed forward at every physics step, held to the speed that the taps have built, with a
/// walk, a run and a sprint that play faster as it goes.
class ImpossibleRun_Character : public Component {
 public:
  static constexpr float kPush = 30;
  static constexpr float kBlend = 0.95f;
  /// While the first step of the tutorial shows, it answers the taps more slowly.
  static constexpr float kTutorialBlend = 0.5f;

  ImpossibleRun_Character(Body3D& rb, Animator& animator, ParticleSystem& dust);

  /// At the starting line, standing.
  void Place(float x);
  /// One physics step towards `speed`.
  void Run(float speed, bool isLearning);
  void Stop();

  float ForwardSpeed() const { return _rb.Velocity().x; }
  float Distance() const { return Object().LocalPosition().x - _start; }

 private:
  void Animate(float speed);

  Body3D& _rb;
  Animator& _animator;
  ParticleSystem& _dust;
  float _start = 0;
};

}  // namespace zv::impossible_run
