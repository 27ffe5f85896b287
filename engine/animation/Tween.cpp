/*
 * Keeps the tweens in one list and moves them on with each call of StepAll. Create adds a state to
 * the list, its caller fills in the values and callbacks, and Step turns the time passed into
 * progress, an eased fraction and a call to `apply`. End expires a state but leaves it in the
 * list, from which StepAll removes it after its loop.
 */
#include "engine/animation/Tween.h"

#include <memory>

#include "engine/animation/TweenState.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zv {
namespace {

// Sixty steps of a sixtieth must end a tween of one second, whatever the rounding.
constexpr float kAlmostDone = 1 - 1e-5f;

// Held by pointer, so that a state keeps its address when a callback starts another tween and the
// vector grows.
AppLocal<std::vector<std::unique_ptr<TweenState>>> tweens;

template <class Action>
void ForEachOf(const GameObject& object, Action action) {
  for (const auto& tween : *tweens) {
    if (tween->IsAlive() && tween->object.Get() == &object) action(*tween);
  }
}

}  // namespace

TweenState& TweenState::Create(GameObject& object, float seconds) {
  TweenState& tween = *tweens->emplace_back(std::make_unique<TweenState>());
  tween.object = object;
  tween.duration = seconds;
  return tween;
}

void TweenState::Step() {
  float seconds = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
  if (isPaused || seconds <= 0) return;
  if (delay > 0) {
    delay -= seconds;
    if (delay > 0) return;
    // What is left over counts towards the first pass: a delay of 0.1 and a step of 0.25 leave
    // 0.15.
    seconds = -delay;
  }
  if (begin) std::exchange(begin, nullptr)(*this);

  progress = duration > 0 ? progress + seconds / duration : 1;
  // Progress 1.25 with two passes left becomes 0.25 with one left. The last pass is not wrapped,
  // and a negative count never gets to 1.
  while (progress >= kAlmostDone && passesLeft != 1) {
    progress = std::max(progress - 1, 0.0f);
    if (passesLeft > 0) --passesLeft;
    isReturning = isPingPong && !isReturning;
  }
  const bool isDone = progress >= kAlmostDone;
  if (isDone) progress = 1;

  const float time = isReturning ? 1 - progress : progress;
  const float eased = curve ? curve->Evaluate(time) : Evaluate(ease, time);
  // At 1 the exact `to` is used, as the sum could miss it by rounding.
  if (apply) apply(eased == 1 ? to : from + (to - from) * eased);
  if (onUpdate && IsRunning()) onUpdate();
  if (isDone) End(true);
}

void TweenState::End(bool callOnComplete) {
  if (!IsAlive()) return;
  // Expires first, so that a callback that cancels this tween again finds it ended.
  Expire();
  if (!callOnComplete) return;
  for (const auto& call : onComplete) {
    if (object) call();
  }
}

void Tween::StepAll() {
  // A tween that a callback starts takes its first step in the next frame.
  for (size_t i = 0, count = tweens->size(); i < count; ++i) {
    TweenState& tween = *(*tweens)[i];
    try {
      if (tween.IsRunning()) tween.Step();
    } catch (...) {
      Log::CurrentException();
      tween.End(false);
    }
  }
  std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void Tween::Cancel(const GameObject& object) {
  ForEachOf(object, [](TweenState& tween) { tween.End(false); });
}

void Tween::Pause(const GameObject& object) {
  ForEachOf(object, [](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Resume(const GameObject& object) {
  ForEachOf(object, [](TweenState& tween) { tween.isPaused = false; });
}

bool Tween::IsTweening(const GameObject& object) {
  bool isTweening = false;
  ForEachOf(object, [&isTweening](const TweenState&) { isTweening = true; });
  return isTweening;
}

void Tween::Reserve(size_t capacity) { tweens->reserve(capacity); }

int Tween::ActiveCount() {
  return static_cast<int>(
      std::count_if(tweens->begin(), tweens->end(), [](const auto& tween) { return tween->IsRunning(); }));
}

}  // namespace zv
