/*
 * Keeps the row of slots and the one key object that flies into them. Opening collects the slots
 * and fills as many as there are saved keys. Both PlaceKey overloads work out a starting point in
 * the overlay's space and leave the rest to Fly.
 */
#include "game/microgames/keys/KeySlotsRect3DOverlayUI.h"

#include "game/framework/data/GameDataManager.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

namespace zv::keys {

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const ScreenParameters& parameters) {
  Rect3DOverlayUI::OnBeforeOpen(parameters);
  // Opening again collects the slots anew, so old entries must go or SlotCount would grow.
  _keySlots.clear();
  for (auto* slot : Object().GetAllInChildren<KeySlotRect3DOverlayUIElement>()) _keySlots.emplace_back(*slot);
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // With a key count of 2, slots 0 and 1 show their keys and slot 2 stays hollow.
    if (slot < GameDataManager::KeyCount()) {
      _keySlots[slot]->ActivateKey();
    } else {
      _keySlots[slot]->DeActivateKey();
    }
  }
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const GameObject& keyObject, const Action& onComplete) {
  Fly(slotIndex, keyObject.Position(), onComplete);
}

// The rotation is ignored, as the slot sets the key upright before its flight.
void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vec3 screenPosition, Quat, const Action& onComplete) {
  // The overlay camera looks straight on without perspective, so any depth gives the same point.
  Vec3 at = Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPosition);
  at.z = Object().Position().z;
  Fly(slotIndex, at, onComplete);
}

void KeySlotsRect3DOverlayUI::Fly(int slotIndex, Vec3 from, const Action& onComplete) {
  _movingKey.SetPosition(from);
  _movingKey.SetActive(true);
  // An index outside the row throws here, so callers keep it within SlotCount.
  _keySlots.at(static_cast<size_t>(slotIndex))->PlaceKey(_movingKey, [this, onComplete] {
    // The slot already shows its own key by now, so hiding the flying one leaves no gap.
    _movingKey.SetActive(false);
    if (onComplete) onComplete();
  });
}

void KeySlotsRect3DOverlayUI::SpeedUpForForceClose(int slotIndex) const {
  _keySlots.at(static_cast<size_t>(slotIndex))->SpeedUpForForceClose();
}

void KeySlotsRect3DOverlayUI::LandAll() const {
  for (const auto& slot : _keySlots) slot->Land();
}

}  // namespace zv::keys
