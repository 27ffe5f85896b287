#include "game/minigames/spin_bouncer/SpinBouncer_Tile.h"

#include "engine/animation/Tween.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"

namespace zv::spin_bouncer {

void SpinBouncer_Tile::Init(SpinBouncer_Character& character) { _character = character; }

void SpinBouncer_Tile::Activate(bool activate) {
  if (activate == isActive) return;
  isActive = activate;
  _collider.SetEnabled(activate);
  // A pending hide would take away the tile that has just come back.
  Tween::Cancel(Object());
  if (activate) {
    _mesh.SetEnabled(true);
    _animator.SetTrigger(kActivate);
    return;
  }
  _animator.SetTrigger(kDeactivate);
  if (_character) _character->ForgetTile(Object());
  Tween::DelayedCall(Object(), kHideDelay, [this] { _mesh.SetEnabled(false); });
}

}  // namespace zv::spin_bouncer
