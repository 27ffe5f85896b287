/*
 * Counts down frame by frame while running and shows the time left as a share of the fullest value
 * so far, in a warning colour near the end. ResetTimer sets the time without running, and
 * Initialize does the same and then starts it.
 */
#include "game/minigames/pop_tile_reflex/PopTileReflex_Timer.h"

#include "engine/core/Time.h"
#include "engine/ui/style/Palette.h"

namespace zv::pop_tile_reflex {
namespace {

constexpr float kWarningTime = 2;

}  // namespace

void PopTileReflex_Timer::Initialize(float seconds) {
  ResetTimer(seconds);
  _initialized = true;
}

void PopTileReflex_Timer::ResetTimer(float seconds) {
  Stop();
  _time = _currentTime = seconds;
  Show();
}

void PopTileReflex_Timer::IncreaseTime(float seconds) {
  _currentTime += seconds;
  // The full mark only grows: 3 seconds left plus 7.25 makes 10.25 the new full ring, while a
  // later 1 plus 7.25 shows as 8.25 of 10.25.
  _time = std::max(_time, _currentTime);
}

void PopTileReflex_Timer::OnUpdate() {
  if (!_initialized) return;
  _currentTime -= Time::Delta();
  Show();
  if (_currentTime >= 0) return;
  // Stopping before the event means that it is raised once, and that a listener may start the
  // timer again without being undone here.
  Stop();
  TimeEnded.Raise();
}

void PopTileReflex_Timer::Show() {
  _timerImage.SetFillAmount(Clamp01(_currentTime / _time)).SetColor(_currentTime < kWarningTime ? kCoral : kAmber);
}

}  // namespace zv::pop_tile_reflex
