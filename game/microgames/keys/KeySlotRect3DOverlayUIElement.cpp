/*
 * Brings a flying key to this slot with two tweens, a move and a spin, that start together. The
 * move decides when the key has landed: its completion swaps in the slot's own key, plays the
 * effects and then calls back.
 */
#include "game/microgames/keys/KeySlotRect3DOverlayUIElement.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Effects.h"
#include "game/kit/KeyMesh.h"
#include "game/kit/Motion.h"

namespace zv::keys {
namespace {

// One whole turn, so a full flight ends as upright as it began.
constexpr float kFlightTurns = 360;

}  // namespace

KeySlot& KeySlotRect3DOverlayUIElement::Slot() {
  if (!_keySlot) _keySlot = Object().GetInChildren<KeySlot>();
  return *_keySlot;
}

void KeySlotRect3DOverlayUIElement::PlaceKey(GameObject& keyObject, const std::function<void()>& onComplete) {
  Land();
  // The same key object is flown again and again, and a flight cut short can leave it part way
  // through its turn.
  keyObject.SetRotation(kNoRotation);
  const Tween spin = Tween::RotateBy(keyObject, kForward, kFlightTurns, kFlightTime).SetEase(Ease::OutQuad).Unscaled();
  _moveTween = Tween::Move(keyObject, Object().Position(), kFlightTime).SetEase(Ease::InBack).Unscaled();
  // The caller comes last: what it does may end the key system.
  _moveTween.OnComplete([this, spin, onComplete] {
    // Needed when the move ends early: speeding up shortens the move but not the spin, which would
    // otherwise go on turning a key that has landed.
    spin.Cancel();
    ActivateKey();
    SoundManager::PlayOneShot(SoundTypes::RotateCollect_Collect);
    kit::Pulse(Object(), 1.3f, 0.12f).Unscaled();
    kit::Burst(Object(), Vec3(0), kit::kKeyGold, 0.9f, 12);
    if (onComplete) onComplete();
  });
}

void KeySlotRect3DOverlayUIElement::ActivateKey() { Slot().ActivateKey(); }

void KeySlotRect3DOverlayUIElement::DeActivateKey() { Slot().DeActivateKey(); }

void KeySlotRect3DOverlayUIElement::SpeedUpForForceClose() const {
  if (_moveTween.IsActive()) _moveTween.SetDuration(0.1f);
}

}  // namespace zv::keys
