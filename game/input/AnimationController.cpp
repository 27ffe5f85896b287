/*
 * Playing a clip starts two routines on its animator, one for the chosen part and one for the
 * whole length. Both run the same wait: frame by frame until the clip is current, then one timed
 * sleep and the callback. The sleep is worked out once, so a later change of speed does not move
 * it.
 */
#include "game/input/AnimationController.h"

#include <cmath>
#include <stdexcept>

namespace zv {
namespace {

bool IsCurrent(const Animator& animator, std::string_view name) {
  return animator.CurrentClip() && animator.CurrentClip()->Name() == name;
}

}  // namespace

void AnimationController::PlayAnimationNamed(const std::string& animationName, Animator& animator, Playback playback) {
  if (!animator.FindClip(animationName)) {
    // Here the finish callback comes before the percentage one, and both run before this function
    // returns.
    if (playback.onAnimationFinished) playback.onAnimationFinished();
    if (playback.onPercentageReached) playback.onPercentageReached();
    return;
  }
  if (animator.HasFloat("AnimationSpeed")) animator.SetFloat("AnimationSpeed", playback.animationSpeed);
  animator.Play(animationName);
  Routine::Start(animator, WaitUntilPercentageReached(animationName, animator, playback.animationPercentage,
                                                      std::move(playback.onPercentageReached)));
  Routine::Start(animator, WaitUntilAnimFinish(animationName, animator, std::move(playback.onAnimationFinished)));
}

float AnimationController::GetAnimationLength(std::string_view animationName, const Animator& animator) {
  const AnimationClip* clip = animator.FindClip(animationName);
  if (!clip) throw std::out_of_range("There is no clip named " + std::string(animationName));
  return clip->Length();
}

Routine AnimationController::WaitUntilPercentageReached(std::string name, Ref<Animator> animator, float percentage,
                                                        std::function<void()> action) {
  while (animator && !IsCurrent(*animator, name)) co_await Wait::NextFrame();
  if (!animator) co_return;
  const float seconds = animator->CurrentClip()->Length() / std::abs(animator->CurrentSpeed());
  // A clip of 2 seconds at speed -2 lasts 1 second, so a part of 0.25 waits 0.25. At speed 0 the
  // length divides to infinity, and infinity times 0 is not a number, hence the plain 0.
  co_await Wait::Seconds(percentage > 0 ? seconds * percentage : 0);
  if (action) action();
}

Routine AnimationController::WaitUntilAnimFinish(std::string name, Ref<Animator> animator,
                                                 std::function<void()> action) {
  return WaitUntilPercentageReached(std::move(name), animator, 1, std::move(action));
}

}  // namespace zv
