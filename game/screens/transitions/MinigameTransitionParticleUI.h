#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/transitions/TransitionParticleUI.h"

namespace zv {

/// The particle transition between games. It starts hidden; its particle system, which lies on or below the main
/// object, is made to play in real time whenever it is shown.
class MinigameTransitionParticleUI : public TransitionParticleUI, public IPlixScripts {
 public:
  MinigameTransitionParticleUI(TransitionParticleTypes type, GameObject& mainObject, ParticleSystem& particleSystem)
      : TransitionParticleUI(type), IPlixScripts(Object(), mainObject), _particleSystem(particleSystem) {
    particleSystem.settings.playsOnEnable = true;
    particleSystem.settings.usesUnscaledTime = true;
  }

 private:
  void OnInitialize() override { Disable(); }
  float MaxParticleLifeTime() const override {
    return _particleSystem->settings.duration + _particleSystem->settings.lifetime.max;
  }

  Ref<ParticleSystem> _particleSystem;
};

}  // namespace zv
