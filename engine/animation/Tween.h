#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;
struct TweenState;

/// A change over time, bound to an object and ending with it. It is linear and runs in scaled time unless told
/// otherwise, also while its object is inactive, and reads its start value when it first moves.
///
///     Tween::Scale(panel, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] { Close(); });
///
/// A Tween is only a handle: copy it freely or drop it. Once the tween has ended, its operations do nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  static Tween Value(GameObject& object, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Value(GameObject& object, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
  static Tween DelayedCall(GameObject& object, float seconds, std::function<void()> call);

  static Tween Move(GameObject& object, Vec3 to, float seconds);
  static Tween MoveX(GameObject& object, float to, float seconds);
  static Tween MoveY(GameObject& object, float to, float seconds);
  static Tween MoveLocal(GameObject& object, Vec3 to, float seconds);
  static Tween MoveLocalX(GameObject& object, float to, float seconds);
  static Tween MoveLocalY(GameObject& object, float to, float seconds);
  static Tween Scale(GameObject& object, Vec3 to, float seconds);
  static Tween Scale(GameObject& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
  static Tween ScaleX(GameObject& object, float to, float seconds);
  static Tween ScaleY(GameObject& object, float to, float seconds);
  /// To world or local Euler angles, each the short way round.
  static Tween Rotate(GameObject& object, Vec3 to, float seconds);
  static Tween RotateLocal(GameObject& object, Vec3 to, float seconds);
  /// By any number of degrees about one of the object's own axes.
  static Tween RotateBy(GameObject& object, Vec3 axis, float degrees, float seconds);
  static Tween Fade(GameObject& object, float opacity, float seconds);

  // These act on all tweens and delayed calls of one object, but not on those of its children.
  static void Cancel(const GameObject& object);
  static void Pause(const GameObject& object);
  static void Resume(const GameObject& object);
  /// Whether the object has a tween or a delayed call that has not ended, paused ones included.
  static bool IsTweening(const GameObject& object);

  static void Reserve(size_t capacity);
  static int ActiveCount();

  Tween() = default;

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// Runs in real time, whatever the time scale.
  Tween Unscaled() const;
  /// Plays `times` times in all, each from the start.
  Tween Loop(int times = kForever) const;
  /// Goes there and back `times` times; each way takes the tween's duration.
  Tween PingPong(int times = kForever) const;
  /// Called after each step.
  Tween OnUpdate(std::function<void()> call) const;
  /// Called at the end, after the callbacks added earlier.
  Tween OnComplete(std::function<void()> call) const;

  bool IsActive() const;
  void Cancel(bool callOnComplete = false) const;
  void Pause() const;
  void Resume() const;
  /// Changes the speed from here on; the progress made is kept.
  void SetDuration(float seconds) const;

 private:
  friend class Application;
  explicit Tween(TweenState& state);
  static void StepAll();

  Ref<TweenState> _state;
};

}  // namespace zv
