/*
 * Takes each frame's time from the freeze first and only the rest from the countdown.
 */
#include "game/kit/Countdown.h"

#include "engine/core/Time.h"

namespace zv::kit {

void Countdown::Start(float seconds) {
  Reset(seconds);
  _isRunning = true;
}

void Countdown::Reset(float seconds) {
  _length = _remaining = seconds;
  _frozen = 0;
  _isRunning = false;
}

void Countdown::Add(float seconds) {
  _remaining += seconds;
  // With 8 of 10 left, adding 5 makes both 13, so the fraction is 1 again.
  _length = std::max(_length, _remaining);
}

float Countdown::Fraction() const { return _length > 0 ? std::clamp(_remaining / _length, 0.0f, 1.0f) : 0; }

void Countdown::OnUpdate() {
  if (!_isRunning) return;
  float delta = Time::Delta();
  const float held = std::min(_frozen, delta);
  _frozen -= held;
  delta -= held;
  _remaining = std::max(_remaining - delta, 0.0f);
  if (_remaining > 0) return;
  // Cleared before the event, so a listener's Start stays in force.
  _isRunning = false;
  Ended.Raise();
}

}  // namespace zv::kit
