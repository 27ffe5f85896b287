/*
 * Recolours and restarts the lamp glows, with one colour for each of the two groups.
 */
#include "game/minigames/green_light_reflex/GreenLightReflex_ParticleController.h"

namespace zv::green_light_reflex {
namespace {

void RestartWith(const std::vector<ParticleSystem*>& effects, Color color) {
  for (ParticleSystem* effect : effects) {
    effect->settings.colors = {color};
    // Removes the particles still alive in the old colour, so the change shows at once.
    effect->Clear();
    effect->Play();
  }
}

}  // namespace

void GreenLightReflex_ParticleController::Restart(Color red, Color yellow) {
  RestartWith(_particlesRed, red);
  RestartWith(_particlesYellow, yellow);
}

}  // namespace zv::green_light_reflex
