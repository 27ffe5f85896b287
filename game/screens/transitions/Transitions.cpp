/*
 * Builds the two particle transitions and the veil, each on a screen of its own that starts
 * inactive. The particle screens share AddParticles and differ only in their type and in the
 * function that adds their emitter.
 */
#include "game/screens/transitions/Transitions.h"

#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/transitions/AlphaTweenTransitionUI.h"
#include "game/screens/transitions/MinigameTransitionParticleUI.h"

namespace zv {
namespace {

ParticleSystem& Fountain(GameObject& screen) {
  // The transition stays open for the duration plus the longest lifetime, here 0.4 + 1.5 = 1.9
  // seconds, so changing either changes how long it lasts.
  const ParticleSettings bubbles{.burst = 40,
                                 .rate = 80,
                                 .duration = 0.4f,
                                 .area = {500, 0, 0},
                                 .spread = 22,
                                 .lifetime = {1, 1.5f},
                                 .speed = {1700, 3100},
                                 .size = {30, 70},
                                 .gravity = {0, -2600, 0},
                                 .colors = {kMint, kLilac, kAmber, kCoral, kSky},
                                 .endScale = 0.3f};
  return ui::Node(screen, "Fountain", Place::Bottom({0, 0}, {0, 0})).Add<ParticleSystem>(bubbles);
}

void AddParticles(GameObject& parent, TransitionParticleTypes type, ParticleSystem& (*addEmitter)(GameObject&)) {
  GameObject& screen = AddScreen(parent, std::string(ToString(type)), theme::kTransitionOrder);
  // The screen is switched off before the emitter is added, so that building it shows nothing.
  screen.SetActive(false);
  screen.Add<MinigameTransitionParticleUI>(type, screen, addEmitter(screen));
}

}  // namespace

void AddTransitions(GameObject& parent) {
  AddParticles(parent, TransitionParticleTypes::PrimarySetParticles, kit::Confetti);
  AddParticles(parent, TransitionParticleTypes::SecondarySetParticles, Fountain);

  GameObject& veil = AddScreen(parent, "AlphaTransition", theme::kTransitionOrder);
  veil.SetActive(false);
  veil.Add<AlphaTweenTransitionUI>(kit::Scrim(veil, kInk));
}

}  // namespace zv
