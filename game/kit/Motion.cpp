#include "game/kit/Motion.h"

#include <optional>

namespace zv::kit {
namespace {

constexpr float kShakeSwings = 4;
constexpr float kBreathTime = 0.7f;

/// The movements that are running on an object, so that a new one replaces only its own kind.
struct Motions : Component {
  /// Takes over the scale, first undoing a swell that is under way.
  Tween& ClaimScale() {
    if (scale.IsActive() && restingScale) Object().SetLocalScale(*restingScale);
    restingScale.reset();
    scale.Cancel();
    return scale;
  }

  Tween scale;
  Tween opacity;
  Tween shake;
  std::optional<Vec3> restingScale;
};

Tween Swell(GameObject& object, float factor, float seconds, int times) {
  auto& motions = object.GetOrAdd<Motions>();
  // An object that is still popping in or out has no resting size to swell from.
  if (motions.scale.IsActive() && !motions.restingScale) return Tween::DelayedCall(object, 2 * seconds, nullptr);
  Tween& tween = motions.ClaimScale();
  motions.restingScale = object.LocalScale();
  return tween = Tween::Scale(object, object.LocalScale() * factor, seconds).PingPong(times);
}

Tween FadeTo(GameObject& object, float opacity, float seconds) {
  Tween& tween = object.GetOrAdd<Motions>().opacity;
  tween.Cancel();
  return tween = Tween::Fade(object, opacity, seconds).SetEase(Ease::OutQuad);
}

}  // namespace

Tween PopIn(GameObject& object, float seconds) {
  Tween& tween = object.GetOrAdd<Motions>().ClaimScale();
  object.SetLocalScale(0);
  object.SetActive(true);
  return tween = Tween::Scale(object, 1, seconds).SetEase(Ease::OutBack);
}

Tween PopOut(GameObject& object, float seconds) {
  Tween& tween = object.GetOrAdd<Motions>().ClaimScale();
  return tween =
             Tween::Scale(object, 0, seconds).SetEase(Ease::InQuad).OnComplete([&object] { object.SetActive(false); });
}

Tween FadeIn(GameObject& object, float seconds) {
  object.SetOpacity(0);
  object.SetActive(true);
  return FadeTo(object, 1, seconds);
}

Tween FadeOut(GameObject& object, float seconds) {
  return FadeTo(object, 0, seconds).OnComplete([&object] { object.SetActive(false); });
}

Tween Pulse(GameObject& object, float factor, float seconds) {
  return Swell(object, factor, seconds, 1).SetEase(Ease::OutQuad);
}

Tween Breathe(GameObject& object, float factor) {
  return Swell(object, factor, kBreathTime, Tween::kForever).SetEase(Ease::InOutSine);
}

// The shake moves the object by differences, so it adds to whatever else moves it.
Tween Shake(GameObject& object, float strength, float seconds) {
  Tween& tween = object.GetOrAdd<Motions>().shake;
  if (tween.IsActive()) return tween;
  return tween = Tween::Value(object, 0, 1, seconds, [&object, strength, applied = 0.0f](float t) mutable {
           const float offset = strength * (1 - t) * std::sin(t * kShakeSwings * 2 * kPi);
           object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * kRight * (offset - applied));
           applied = offset;
         });
}

}  // namespace zv::kit
