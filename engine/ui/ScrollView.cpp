/*
 * Scrolls a content child by a single offset that grows from 0 at its start to MaxOffset at its
 * end. A press fixes the grip, drags turn the finger's position into an offset, and late updates
 * measure the speed while the finger holds on. After release Coast takes over, with friction
 * between the ends and a spring beyond them. These moves all pass through MoveTo, which raises
 * Scrolled.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace zv {
namespace {

constexpr float kDragThreshold = 24;
/// A touch on a list that moves faster than this stops it and presses nothing.
constexpr float kCatchSpeed = 300;
constexpr float kRestSpeed = 12;
constexpr float kMaxSpeed = 12000;
// Rates are per second.
constexpr float kFriction = 2.4f;
constexpr float kSpringRate = 16;
constexpr float kVelocityTracking = 30;
/// The furthest that a finger can pull the content past an end, and how closely it follows at first.
constexpr float kMaxStretch = 500;
constexpr float kStretchGive = 0.55f;

// A pull of 100 past an end shows as 55 / 1.11, about 49.5. Longer pulls approach kMaxStretch
// without reaching it.
float Stretch(float pull) { return pull * kStretchGive / (1 + std::abs(pull) * kStretchGive / kMaxStretch); }
// The inverse of Stretch, so about 49.5 gives 100 again. The floor of 0.05 keeps the divisor
// positive when the stretch reaches kMaxStretch.
float PullFor(float stretch) { return stretch / kStretchGive / std::max(0.05f, 1 - std::abs(stretch) / kMaxStretch); }

Place ContentPlace(ScrollDirection direction) {
  if (direction == ScrollDirection::Vertical) return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
  return {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
}

}  // namespace

ScrollView::ScrollView(ScrollDirection direction)
    : _axis(direction == ScrollDirection::Vertical ? 1 : 0),
      _content(ui::RectOf(ui::Node(Object(), "Content", ContentPlace(direction)))) {}

float ScrollView::Offset() const { return _axis == 1 ? Content().LocalPosition().y : -Content().LocalPosition().x; }

float ScrollView::MaxOffset() const { return std::max(0.0f, (_content.Size() - GetRect().Size())[_axis]); }

void ScrollView::SetOffset(float offset) {
  _velocity = 0;
  _previousOffset = std::clamp(offset, 0.0f, MaxOffset());
  // Shifts the grip by the jump, so that a finger still holding the list drags on from the new
  // offset. It has to come before MoveTo, while Offset is still the old one.
  _grip += _previousOffset - Offset();
  MoveTo(_previousOffset);
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  return std::abs(_velocity) > kCatchSpeed || (moved[_axis] > kDragThreshold && moved[_axis] >= moved[1 - _axis]);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  if (_finger) return;
  _finger = event.pointerId;
  _velocity = 0;
  _previousOffset = Offset();
  const float inside = std::clamp(Offset(), 0.0f, MaxOffset());
  // Undoes the stretch first. Otherwise content caught beyond an end would be stretched twice and
  // jump at the first drag.
  _grip = inside + PullFor(Offset() - inside) - Along(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  const float wanted = _grip + Along(event.position);
  const float inside = std::clamp(wanted, 0.0f, MaxOffset());
  MoveTo(inside + Stretch(wanted - inside));
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
  if (_finger != event.pointerId) return;
  _finger.reset();
  // Without movement since the last sample, another one would only blend in a speed of zero and
  // weaken the fling.
  if (Offset() != _previousOffset) MeasureVelocity();
}

void ScrollView::OnLateUpdate() {
  if (_finger) {
    MeasureVelocity();
  } else {
    Coast(Time::UnscaledDelta());
  }
}

void ScrollView::OnDisable() {
  _finger.reset();
  _velocity = 0;
}

void ScrollView::MeasureVelocity() {
  const float seconds = Time::UnscaledDelta();
  // Leaves _previousOffset alone, so movement in a frame of no length counts in the next sample.
  if (seconds <= 0) return;
  const float latest = (Offset() - std::exchange(_previousOffset, Offset())) / seconds;
  // Blends by elapsed time: a frame of 1/60 s takes about 39% of the latest speed.
  _velocity = Lerp(_velocity, std::clamp(latest, -kMaxSpeed, kMaxSpeed), 1 - std::exp(-kVelocityTracking * seconds));
}

void ScrollView::Coast(float seconds) {
  const float inside = std::clamp(Offset(), 0.0f, MaxOffset());
  // Negative before the start, positive past the end, and exactly 0 between them, since clamp then
  // returns the offset itself.
  const float beyond = Offset() - inside;
  if (std::abs(beyond) < 0.5f && std::abs(_velocity) < kRestSpeed) {
    _velocity = 0;
    MoveTo(inside);
  } else if (beyond == 0) {
    _velocity *= std::exp(-kFriction * seconds);
    MoveTo(inside + _velocity * seconds);
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot make it overshoot.
    const float decay = std::exp(-kSpringRate * seconds);
    // From rest 100 beyond an end, 1/16 s gives a drift of 100 and a decay of 0.37, which leaves
    // about 74.
    const float drift = (_velocity + kSpringRate * beyond) * seconds;
    _velocity = (_velocity - kSpringRate * drift) * decay;
    MoveTo(inside + (beyond + drift) * decay);
  }
}

void ScrollView::MoveTo(float offset) {
  if (offset == Offset()) return;
  if (_axis == 1) {
    Content().SetLocalY(offset);
  } else {
    Content().SetLocalX(-offset);
  }
  Scrolled.Raise();
}

float ScrollView::Along(Vec2 screenPoint) const {
  const Vec3 local = Object().InverseTransformPoint({screenPoint, 0});
  return _axis == 1 ? local.y : -local.x;
}

}  // namespace zv
