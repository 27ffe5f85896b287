/*
 * Plays an orb's burst and removes the orb afterwards.
 */
#include "game/minigames/rotate_collect/RotateCollect_Object.h"

#include "engine/animation/Tween.h"

namespace zv::rotate_collect {
namespace {

// Well over the 0.22 s that the Close clip takes.
constexpr float kGoneAfter = 2;

}  // namespace

void RotateCollect_Object::Close() {
  _isClosing = true;
  _animator.SetTrigger("Close");
  Tween::DelayedCall(Object(), kGoneAfter, [&object = Object()] { object.Destroy(); });
}

}  // namespace zv::rotate_collect
