/*
 * Copies the countdown's fraction to the bar at each update, and jolts the bar on Shake.
 */
#include "game/minigames/quick_math/QuickMath_Timer.h"

#include "game/kit/Motion.h"

namespace zv::quick_math {
namespace {

constexpr float kWarningFraction = 0.3f;

}  // namespace

void QuickMath_Timer::Shake() {
  kit::Pulse(Object(), 1.08f, 0.08f);
  kit::Shake(Object(), 14, 0.25f);
}

void QuickMath_Timer::OnUpdate() {
  const float fraction = _countdown.Fraction();
  _fill.SetFillAmount(fraction);
  // Both conditions are needed: a countdown that is not running stays amber, however little is
  // left.
  _fill.SetColor(fraction < kWarningFraction && _countdown.IsRunning() ? kCoral : kAmber);
}

}  // namespace zv::quick_math
