/*
 * Shows a countdown as a bar that changes colour when time runs short, and freezes it under ice.
 * OnUpdate redraws the bar from the countdown, which alone holds the remaining time; this class
 * keeps just whether the freeze is on. When the countdown ends, End redraws the bar and passes the
 * news on through TimeEnded.
 */
#include "game/minigames/color_blind/ColorBlind_TimerBehaviour.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::color_blind {
namespace {

constexpr float kWarningTime = 2;
constexpr float kIceTime = 0.3f;

}  // namespace

ColorBlind_TimerBehaviour::ColorBlind_TimerBehaviour(kit::Countdown& countdown, Image& timerImage, GameObject& ice,
                                                     Settings settings)
    : _countdown(countdown), _timerImage(timerImage), _ice(ice), _settings(settings) {
  _countdown.Ended.Add(this, &ColorBlind_TimerBehaviour::End);
}

void ColorBlind_TimerBehaviour::StartTimer() {
  _countdown.Start(_settings.time);
  // A freeze taken before the first answer, or carried over a continue, holds the new count too.
  if (_jokerActive) _countdown.Hold();
}

void ColorBlind_TimerBehaviour::ShowFull() {
  _countdown.Reset(_settings.time);
  Show();
}

void ColorBlind_TimerBehaviour::ResetTimer() {
  // Tops up what is missing instead of starting anew: with 10 s for an answer and 6.5 s left, it
  // adds 3.5 s.
  _countdown.Add(_settings.time - _countdown.Remaining());
  kit::Pulse(*_timerImage.Object().Parent(), 1.1f, 0.15f);
}

void ColorBlind_TimerBehaviour::ReduceTime() {
  // Also while frozen: the ice holds the clock, not the cost of a mistake.
  _countdown.Lose(_settings.punishTime);
  Show();
  GameObject& bar = *_timerImage.Object().Parent();
  kit::Shake(bar, 14, 0.25f);
  kit::FloatingText(*bar.Parent(), bar.LocalPosition() + Vec3(300, -40, 0), FormatText("-{0}s", _settings.punishTime),
                    kCoral, 72);
}

void ColorBlind_TimerBehaviour::JokerActivated() {
  _jokerActive = true;
  _countdown.Hold();
  kit::PopIn(_ice);
}

void ColorBlind_TimerBehaviour::JokerDeactivated() {
  // Clears the flag and tests its old value in one step, so a second call neither thaws the
  // countdown nor pops the ice out again.
  if (!std::exchange(_jokerActive, false)) return;
  _countdown.Thaw();
  kit::PopOut(_ice, kIceTime);
}

void ColorBlind_TimerBehaviour::Show() {
  const bool isShort = _countdown.Remaining() < kWarningTime && !_jokerActive;
  _timerImage.SetFillAmount(_countdown.Fraction()).SetColor(isShort ? kCoral : kMint);
}

void ColorBlind_TimerBehaviour::End() {
  Show();
  TimeEnded.Raise();
}

}  // namespace zv::color_blind
