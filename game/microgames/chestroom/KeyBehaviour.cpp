/*
 * Keeps whether a key is spent in a flag that changes even while the key is hidden; only the
 * animation is skipped then.
 */
#include "game/microgames/chestroom/KeyBehaviour.h"

#include "engine/animation/Animator.h"

namespace zv::chestroom {

void KeyBehaviour::UseKey() {
  _isUsed = true;
  if (_animator.Object().IsActiveInScene()) _animator.SetTrigger("Use");
}

void KeyBehaviour::ResetKey() {
  _isUsed = false;
  if (_animator.Object().IsActiveInScene()) _animator.SetTrigger("Reset");
}

}  // namespace zv::chestroom
