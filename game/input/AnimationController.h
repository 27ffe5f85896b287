#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"

namespace zv {

/// How to play a clip, and what to call on the way.
struct Playback {
  std::function<void()> onAnimationFinished = {};
  float animationSpeed = 1;
  float animationPercentage = 0;  ///< The part of the clip, from 0 to 1, after which onPercentageReached is called.
  std::function<void()> onPercentageReached = {};
};

/// Plays clips by name and calls back as they go.
class AnimationController {
 public:
  /// Restarts the clip, with the speed in the animator's parameter "AnimationSpeed" if it has one. The callbacks keep
  /// their times whatever plays next, and end with the animator. For a missing clip both are called at once.
  static void PlayAnimationNamed(const std::string& animationName, Animator& animator, Playback playback = {});
  /// In seconds at normal speed. Throws when there is no such clip.
  static float GetAnimationLength(std::string_view animationName, const Animator& animator);

  /// Waits for the clip to be the current one, then for that part of its length at its present speed, and acts.
  static Routine WaitUntilPercentageReached(std::string name, Ref<Animator> animator, float percentage,
                                            std::function<void()> action);
  static Routine WaitUntilAnimFinish(std::string name, Ref<Animator> animator, std::function<void()> action);
};

}  // namespace zv
