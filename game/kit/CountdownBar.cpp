/*
 * Builds the row once, then copies the countdown's fraction into the bar every frame. It holds
 * plain references, so the countdown and the image must outlive it.
 */
#include "game/kit/CountdownBar.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {
namespace {

constexpr float kWarningFraction = 0.3f;

}  // namespace

CountdownBar& CountdownBar::AddTo(GameObject& parent, const Place& place, const Countdown& countdown) {
  GameObject& row = ui::Node(parent, "Timer", place);
  const float height = ui::RectOf(row).Height();
  // The inset of 1.2 heights clears the watch, which is one height wide: 108 against 90 in a row
  // 90 high.
  Image& fill = ProgressBar(row, "TimeBar", Place::Fill({height * 1.2f, height * 0.16f, 0, height * 0.16f}), kAmber);
  fill.SetFillAmount(1);
  GameObject& watch = Card(row, "Watch", Place::Left({height / 2, 0}, Vec2(height)), kInk).SetCircle().Object();
  Symbol(watch, "Icon", Place::Fill(height * 0.13f), "timer", kAmber);
  return row.Add<CountdownBar>(countdown, fill);
}

void CountdownBar::Shake() {
  Pulse(Object(), 1.08f, 0.08f);
  // Qualified, because the member of the same name hides the free function.
  kit::Shake(Object(), 14, 0.25f);
}

void CountdownBar::OnUpdate() {
  const float fraction = _countdown.Fraction();
  _fill.SetFillAmount(fraction);
  _fill.SetColor(fraction < kWarningFraction && _countdown.IsRunning() ? kCoral : kAmber);
}

}  // namespace zv::kit
