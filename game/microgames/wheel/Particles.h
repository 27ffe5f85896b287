#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::wheel {

/// Switches a celebration off again, a while after each time that it is switched on.
class Particles : public Component {
 private:
  static constexpr float kSeconds = 3.5f;

  void OnEnable() override {
    _delayTween.Cancel();
    _delayTween = Tween::DelayedCall(Object(), kSeconds, [this] { Object().SetActive(false); }).Unscaled();
  }

  Tween _delayTween;
};

}  // namespace zv::wheel
