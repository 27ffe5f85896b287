/*
 * Computes eased progress and smooth curves. A family of eases is written once, as a shape from 0
 * to 1, and Out and InOut derive its other forms by mirroring; Evaluate picks among them.
 * Curve::Evaluate finds the keys around a time and joins them with a cubic whose end slopes come
 * from SlopeAt.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace zv {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
// Below 0 until t is about 0.63; Out turns this dip into an overshoot past 1.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f); }

float Bounce(float t) {
  // Under Out, fall is 2.75 * t, and the result touches 1 at fall 1, 2, 2.5 and 2.75, with
  // shallower dips each time.
  const float fall = (1 - t) * 2.75f;
  if (fall < 1) return 1 - Quad(fall);
  if (fall < 2) return 0.25f - Quad(fall - 1.5f);
  if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
  return 0.015625f - Quad(fall - 2.625f);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuart:   return Out(Quart, t);
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InExpo:     return Expo(t);
    case Ease::OutExpo:    return Out(Expo, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce:  return Out(Bounce, t);
  }
  // clang-format on
  return t;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return time;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;

  // Past the returns above there are at least two keys and the time lies between the outer ones,
  // so the search ends and SlopeAt has a segment to measure.
  size_t next = 1;
  while (_keys[next].time < time) ++next;
  const Key& a = _keys[next - 1];
  const Key& b = _keys[next];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // Slopes are per unit of time, hence the factor span below. For keys (0, 0), (1, 1), (3, 2) at
  // time 0.5, slopes 1 and 2/3 give a bulge of 1/6 and a value of 0.5 + 0.25 / 6, about 0.542.
  const float bulge = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bulge;
}

// The harmonic mean of the slopes on both sides, and level at a peak, keeps the line between its keys.
float Curve::SlopeAt(size_t index) const {
  const auto slopeAfter = [this](size_t i) {
    return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
  };
  // An end key has one segment, which is taken for both sides, so its slope comes out unchanged.
  const float before = slopeAfter(index == 0 ? 0 : index - 1);
  const float after = slopeAfter(std::min(index, _keys.size() - 2));
  // Slopes 1 and 3 give 6 / 4 = 1.5. The test also keeps the divisor from being 0.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace zv
