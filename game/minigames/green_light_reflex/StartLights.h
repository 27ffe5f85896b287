#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

namespace zv::green_light_reflex {

/// A beam over the grid with pods of three lamps: red, then yellow, then green. Every lamp starts off.
struct StartLights {
  static StartLights AddTo(GameObject& parent, Vec2 at);

  std::vector<GameObject*> redLamps;
  std::vector<GameObject*> yellowLamps;
  std::vector<GameObject*> greenLamps;
  /// A glow about each red and each yellow lamp, shown while the lamp is lit.
  std::vector<ParticleSystem*> redGlows;
  std::vector<ParticleSystem*> yellowGlows;
  /// Pulses the beam and its pods on the trigger "Scale".
  Animator& animator;
};

}  // namespace zv::green_light_reflex
