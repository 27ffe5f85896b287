#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::spike_bounce {

/// A spike that slides out of a wall and back. It starts retracted, where its object stands.
class SpikeBounce_Spike : public Component {
 public:
  SpikeBounce_Spike(float openPositionX, float enterExitTime)
      : _openPositionX(openPositionX), _closedPositionX(Object().LocalPosition().x), _enterExitTime(enterExitTime) {}

  void ShowSpike() { SlideTo(_openPositionX); }
  void HideSpike() { SlideTo(_closedPositionX); }

 private:
  void SlideTo(float x) {
    Tween::Cancel(Object());
    Tween::MoveLocalX(Object(), x, _enterExitTime).SetEase(Ease::OutCubic);
  }

  float _openPositionX;
  float _closedPositionX;
  float _enterExitTime;
};

}  // namespace zv::spike_bounce
