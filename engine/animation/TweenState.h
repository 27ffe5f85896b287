#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// What a Tween handle points at. Only the tween's own sources include this.
struct TweenState : Trackable {
  /// Starts a tween that changes nothing yet.
  static TweenState& Create(GameObject& object, float seconds);

  bool IsRunning() const { return IsAlive() && object; }
  void Step();
  void End(bool callOnComplete);

  Ref<GameObject> object;
  Vec3 from{0};
  Vec3 to{0};
  std::function<void(TweenState&)> begin;  ///< Reads the start value, after the delay.
  std::function<void(Vec3)> apply;
  std::function<void()> onUpdate;
  std::vector<std::function<void()>> onComplete;

  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
  float duration = 0;
  float delay = 0;
  float progress = 0;  ///< Through the current pass, from 0 to 1.
  int passesLeft = 1;  ///< Negative for no end.
  bool isPingPong = false;
  bool isReturning = false;
  bool isUnscaled = false;
  bool isPaused = false;
};

}  // namespace zv
