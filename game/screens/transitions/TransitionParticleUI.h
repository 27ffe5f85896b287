#pragma once

#include "engine/animation/Tween.h"
#include "game/screens/TransitionUI.h"

namespace zv {

/// A burst of particles that stays open, in real time, until the last of them has died.
class TransitionParticleUI : public TransitionUI {
 protected:
  using TransitionUI::TransitionUI;

  /// The seconds from the opening to the death of the last particle.
  virtual float MaxParticleLifeTime() const = 0;

  void OnBeforeOpen(const ScreenParameters&) override { _timer.Cancel(); }
  void OnAfterOpen(const ScreenParameters&) override {
    _timer = Tween::DelayedCall(Object(), MaxParticleLifeTime(), [this] { Close(); }).Unscaled();
  }

 private:
  Tween _timer;
};

}  // namespace zv
