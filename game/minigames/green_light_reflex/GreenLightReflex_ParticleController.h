/*
 * Holds the glow effects of the red and the yellow lamps and switches both groups together between
 * visible and transparent colours.
 */
#pragma once

#include <vector>

#include "engine/render/effects/ParticleSystem.h"

namespace zv::green_light_reflex {

/// The glow about the red and the yellow lamps, which fades when the lights turn green.
class GreenLightReflex_ParticleController : public Component {
 public:
  struct Colors {
    Color red;
    Color yellow;
    Color transparentRed;
    Color transparentYellow;
  };

  // The lists are moved in, but the effects they point to are not owned and must outlive this
  // component.
  GreenLightReflex_ParticleController(std::vector<ParticleSystem*> particlesRed,
                                      std::vector<ParticleSystem*> particlesYellow, Colors colors)
      : _particlesRed(std::move(particlesRed)), _particlesYellow(std::move(particlesYellow)), _colors(colors) {}

  void ResetParticles() { Restart(_colors.red, _colors.yellow); }
  // Restarts the glows in the transparent colours and does not stop them, so ResetParticles can
  // bring them back the same way.
  void SetGreen() { Restart(_colors.transparentRed, _colors.transparentYellow); }

 private:
  void Restart(Color red, Color yellow);

  std::vector<ParticleSystem*> _particlesRed;
  std::vector<ParticleSystem*> _particlesYellow;
  Colors _colors;
};

}  // namespace zv::green_light_reflex
