/*
 * Builds the ready-made tweens by filling in a new state: `to` at once, `begin` to read the start
 * value when the delay is over, and `apply` to write each value to the object. Single numbers
 * travel in the x of a vector, so that one Step serves them all. The callbacks hold the object by
 * plain reference, which relies on StepAll stepping a tween only while its object exists.
 */
#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"

namespace zv {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

/// Tweens a vector of the transform from what it is when the tween begins.
TweenState& OfVector(GameObject& object, Getter get, Setter set, Vec3 to, float seconds) {
  TweenState& tween = TweenState::Create(object, seconds);
  tween.to = to;
  tween.begin = [&object, get](TweenState& self) { self.from = (object.*get)(); };
  tween.apply = [&object, set](Vec3 value) { (object.*set)(value); };
  return tween;
}

/// Leaves the other two axes to whoever else moves them.
TweenState& OfAxis(GameObject& object, Getter get, Setter set, int axis, float to, float seconds) {
  TweenState& tween = TweenState::Create(object, seconds);
  tween.to.x = to;
  tween.begin = [&object, get, axis](TweenState& self) { self.from.x = (object.*get)()[axis]; };
  tween.apply = [&object, get, set, axis](Vec3 value) {
    // Read afresh in each step, so that a MoveX and a MoveY on one object can run together without
    // undoing each other.
    Vec3 vector = (object.*get)();
    vector[axis] = value.x;
    (object.*set)(vector);
  };
  return tween;
}

TweenState& OfAngles(GameObject& object, Getter get, Setter set, Vec3 to, float seconds) {
  TweenState& tween = OfVector(object, get, set, to, seconds);
  // Replaces the `begin` of OfVector, because the end angles can be settled only once the start
  // angles are known.
  tween.begin = [&object, get](TweenState& self) {
    self.from = (object.*get)();
    // Moves the end to the near side of the start: from 350 to 10 the difference is 20, so `to`
    // becomes 370 and the object turns 20 degrees on instead of 340 back.
    for (int axis = 0; axis < 3; ++axis) self.to[axis] = self.from[axis] + DeltaAngle(self.from[axis], self.to[axis]);
  };
  return tween;
}

}  // namespace

Tween Tween::Value(GameObject& object, float from, float to, float seconds, std::function<void(float)> apply) {
  return Value(object, {from, 0, 0}, {to, 0, 0}, seconds, [apply = std::move(apply)](Vec3 value) {
    // Checked here, as the wrapping lambda is never empty and so passes the check in Step.
    if (apply) apply(value.x);
  });
}

Tween Tween::Value(GameObject& object, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
  TweenState& tween = TweenState::Create(object, seconds);
  tween.from = from;
  tween.to = to;
  tween.apply = std::move(apply);
  return Tween(tween);
}

Tween Tween::DelayedCall(GameObject& object, float seconds, std::function<void()> call) {
  // The wait is the tween's duration and not its delay. With no `apply` nothing changes meanwhile,
  // and when looped the call still comes once, after the last pass.
  return Tween(TweenState::Create(object, seconds)).OnComplete(std::move(call));
}

Tween Tween::Move(GameObject& object, Vec3 to, float seconds) {
  return Tween(OfVector(object, &Transform::Position, &Transform::SetPosition, to, seconds));
}

Tween Tween::MoveX(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::Position, &Transform::SetPosition, 0, to, seconds));
}

Tween Tween::MoveY(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::Position, &Transform::SetPosition, 1, to, seconds));
}

Tween Tween::MoveLocal(GameObject& object, Vec3 to, float seconds) {
  return Tween(OfVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds));
}

Tween Tween::MoveLocalX(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, seconds));
}

Tween Tween::MoveLocalY(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, seconds));
}

Tween Tween::Scale(GameObject& object, Vec3 to, float seconds) {
  return Tween(OfVector(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds));
}

Tween Tween::ScaleX(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, seconds));
}

Tween Tween::ScaleY(GameObject& object, float to, float seconds) {
  return Tween(OfAxis(object, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, seconds));
}

Tween Tween::Rotate(GameObject& object, Vec3 to, float seconds) {
  return Tween(OfAngles(object, &Transform::Euler, &Transform::SetEuler, to, seconds));
}

Tween Tween::RotateLocal(GameObject& object, Vec3 to, float seconds) {
  return Tween(OfAngles(object, &Transform::LocalEuler, &Transform::SetLocalEuler, to, seconds));
}

Tween Tween::RotateBy(GameObject& object, Vec3 axis, float degrees, float seconds) {
  return Value(object, 0, degrees, seconds, [&object, axis, start = std::optional<Quat>()](float turned) mutable {
    // Read at the first step, after any delay. Later steps turn from this same rotation, so
    // rounding does not add up, and as the angle itself is tweened, 720 degrees gives two full
    // turns.
    if (!start) start = object.LocalRotation();
    object.SetLocalRotation(*start * AngleAxis(turned, axis));
  });
}

Tween Tween::Fade(GameObject& object, float opacity, float seconds) {
  TweenState& tween = TweenState::Create(object, seconds);
  tween.to.x = opacity;
  tween.begin = [&object](TweenState& self) { self.from.x = object.Opacity(); };
  // An ease such as InBack leaves the range between its ends, so the value could pass 0 or 1.
  tween.apply = [&object](Vec3 value) { object.SetOpacity(Clamp01(value.x)); };
  return Tween(tween);
}

}  // namespace zv
