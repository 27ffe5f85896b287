#pragma once

#include <vector>

#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameAdapter.h"

namespace zv::tap_tap {

/// The mark of the last tap, and the effects that play there in turn.
class TapTap_Finger : public Component {
 public:
  /// `container` is the mark. The effects are used in turn; with none, a tap shows the mark alone.
  TapTap_Finger(GameAdapter& game, GameObject& container, std::vector<ParticleSystem*> particles)
      : _game(game), _container(container), _particles(std::move(particles)) {}

  void Show();
  void Hide() { _container.SetActive(false); }
  bool IsShown() const { return _container.IsActive(); }
  /// Moves the mark to the tap, shows the count and plays the effect of that count.
  void SetPosition(int count, Vec3 position);

 private:
  GameAdapter& _game;
  GameObject& _container;
  std::vector<ParticleSystem*> _particles;
};

}  // namespace zv::tap_tap
