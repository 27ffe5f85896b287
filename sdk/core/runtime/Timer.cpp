#include "sdk/core/runtime/Timer.h"

#include <utility>

#include "engine/core/Time.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {

Timer& Timer::SetDuration(float seconds) {
  _duration = seconds;
  return *this;
}

Timer& Timer::RetryOnFail() {
  _retryOnFail = true;
  return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> seconds) {
  _retryIntervals = std::move(seconds);
  return RetryOnFail();
}

Timer& Timer::Start() {
  _startTime = Time::UnscaledNow();
  if (!_isDone) Run();
  return *this;
}

void Timer::Restart() {
  _totalStopDuration = 0;
  _isDone = false;
  Start();
}

Timer& Timer::PauseTimer() {
  if (_isPaused) return *this;
  _pausedElapsed = ElapsedTime();
  _totalStopDuration = 0;
  _isPaused = true;
  _isRunning = false;
  return *this;
}

Timer& Timer::ResumeTimer() {
  if (!_isPaused) return *this;
  _startTime = Time::UnscaledNow() - _pausedElapsed;
  _isPaused = false;
  if (!_isDone) Run();
  return *this;
}

Timer& Timer::AlterDuration(float newDuration) {
  _duration = newDuration;
  if (_isDone && newDuration > ElapsedTime()) {
    _isDone = false;
    if (!_isPaused) Run();
  }
  return *this;
}

float Timer::ElapsedTime() const { return static_cast<float>(Time::UnscaledNow() - _startTime - _totalStopDuration); }

void Timer::Run() {
  _isRunning = true;
  _isPaused = false;
  _isInBackground = false;
  // It stays subscribed between periods, so that a repeating timer allocates nothing.
  if (std::exchange(_isListening, true)) return;
  TembrixSDK::AddListener(events::kOnUpdate, this, &Timer::OnUpdate);
  TembrixSDK::AddListener(events::kOnBackground, this, &Timer::OnBackground);
  TembrixSDK::AddListener(events::kOnForeground, this, &Timer::OnForeground);
}

void Timer::OnUpdate() {
  if (!_isRunning || ElapsedTime() < _duration) return;
  _isRunning = false;
  _isDone = true;

  // The callbacks are copied and the lifetime checked, because they may replace themselves or destroy the timer.
  const Lifetime self = GetLifetime();
  if (const auto onComplete = _onComplete) onComplete();
  if (!self.IsAlive() || !_retryOnFail) return;
  if (const auto attempt = _attempt; attempt && !attempt() && self.IsAlive()) Retry();
}

void Timer::OnBackground() {
  _stopTimestamp = Time::UnscaledNow();
  _isInBackground = true;
}

void Timer::OnForeground() {
  // A timer that was started in the background has missed the moment of leaving, and must not count from an old one.
  if (std::exchange(_isInBackground, false) && _isRunning) _totalStopDuration += Time::UnscaledNow() - _stopTimestamp;
}

void Timer::Retry() {
  if (!_retryIntervals.empty()) {
    _retryCount = (_retryCount + 1) % _retryIntervals.size();
    _duration = static_cast<float>(_retryIntervals[_retryCount]);
  }
  Restart();
}

}  // namespace zv::sdk
