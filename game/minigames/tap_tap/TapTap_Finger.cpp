/*
 * Shows where the player last tapped, sends the new count to the game as the score and plays one
 * effect at that place.
 */
#include "game/minigames/tap_tap/TapTap_Finger.h"

#include "game/kit/Motion.h"

namespace zv::tap_tap {

void TapTap_Finger::Show() {
  _container.SetActive(true);
  _container.SetLocalScale(1);
}

void TapTap_Finger::SetPosition(int count, Vec3 position) {
  _container.SetLocalPosition(position);
  kit::Pulse(_container, 1.2f, 0.06f);
  _game.UpdateScore(static_cast<float>(count));
  // With an empty list the remainder below would divide by zero.
  if (_particles.empty()) return;
  ParticleSystem& effect = *_particles[static_cast<size_t>(count) % _particles.size()];
  effect.Object().SetLocalPosition(position);
  effect.Play();
}

}  // namespace zv::tap_tap
