#pragma once

#include <functional>

#include "game/microgames/keys/KeySlotRect3DOverlayUIElement.h"

namespace zv::keys {

/// The row of key slots at the top of the screen, and the key that flies into them.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
 public:
  using Action = std::function<void()>;

  explicit KeySlotsRect3DOverlayUI(GameObject& movingKey)
      : Rect3DOverlayUI(OverlayTypes::ChestKeySystemOverlayUI), _movingKey(movingKey) {}

  int SlotCount() const { return static_cast<int>(_keySlots.size()); }
  /// Flies the key from where `keyObject` is.
  void PlaceKey(int slotIndex, const GameObject& keyObject, const Action& onComplete);
  /// Flies the key from a point of the screen, in screen units.
  void PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, const Action& onComplete);
  void SpeedUpForForceClose(int slotIndex) const;
  /// Every key on its way lands now.
  void LandAll() const;

 protected:
  void OnBeforeOpen(const ScreenParameters& parameters) override;

 private:
  void Fly(int slotIndex, Vec3 from, const Action& onComplete);

  GameObject& _movingKey;
  std::vector<Ref<KeySlotRect3DOverlayUIElement>> _keySlots;
};

}  // namespace zv::keys
