#include "game/input/AnimationController.h"

#include <cmath>
#include <stdexcept>

namespace zv {
namespace {

void Play(const Trackable& host, const char* speedParameter, const std::string& name, Animator& animator,
          Playback playback) {
  if (!animator.FindClip(name)) {
    if (playback.onAnimationFinished) playback.onAnimationFinished();
    if (playback.onPercentageReached) playback.onPercentageReached();
    return;
  }
  if (animator.HasFloat(speedParameter)) animator.SetFloat(speedParameter, playback.animationSpeed);
  animator.Play(name);
  Routine::Start(host, AnimationController::WaitUntilPercentageReached(name, animator, playback.animationPercentage,
                                                                       std::move(playback.onPercentageReached)));
  Routine::Start(host,
                 AnimationController::WaitUntilAnimFinish(name, animator, std::move(playback.onAnimationFinished)));
}

bool IsCurrent(const Animator& animator, std::string_view name) {
  return animator.CurrentClip() && animator.CurrentClip()->Name() == name;
}

}  // namespace

void AnimationController::PlayAnimationNamed(const std::string& animationName, Animator& animator, Playback playback) {
  Play(animator, "AnimationSpeed", animationName, animator, std::move(playback));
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
  co_await Wait::Seconds(percentage > 0 ? seconds * percentage : 0);
  if (action) action();
}

Routine AnimationController::WaitUntilAnimFinish(std::string name, Ref<Animator> animator,
                                                 std::function<void()> action) {
  return WaitUntilPercentageReached(std::move(name), animator, 1, std::move(action));
}

void AnimationRuntimeHandler::PlayAnimationNamed(const std::string& animationName, Animator& animator,
                                                 Playback playback) {
  Play(*this, "Direction", animationName, animator, std::move(playback));
}

}  // namespace zv
