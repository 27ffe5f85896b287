/*
 * Carries out the handle's operations as direct writes to the shared state, which the next step
 * reads. Without a state they do nothing, and the setters return a copy of the handle so that
 * calls can be chained.
 */
#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"

namespace zv {

Tween::Tween(TweenState& state) : _state(state) {}

bool Tween::IsActive() const { return _state && _state->IsRunning(); }

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween Tween::Unscaled() const {
  if (_state) _state->isUnscaled = true;
  return *this;
}

Tween Tween::Loop(int times) const {
  if (_state) _state->passesLeft = times > 0 ? times : kForever;
  return *this;
}

Tween Tween::PingPong(int times) const {
  if (_state) _state->isPingPong = true;
  // Each way is one pass, so 3 becomes 6; kForever becomes -2, which Loop turns back into
  // kForever.
  return Loop(2 * times);
}

Tween Tween::OnUpdate(std::function<void()> call) const {
  if (_state) _state->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  // An empty function is left out, as End calls the entries without testing them.
  if (_state && call) _state->onComplete.push_back(std::move(call));
  return *this;
}

void Tween::Cancel(bool callOnComplete) const {
  if (_state) _state->End(callOnComplete);
}

void Tween::Pause() const {
  if (_state) _state->isPaused = true;
}

void Tween::Resume() const {
  if (_state) _state->isPaused = false;
}

void Tween::SetDuration(float seconds) const {
  if (_state) _state->duration = seconds;
}

}  // namespace zv
