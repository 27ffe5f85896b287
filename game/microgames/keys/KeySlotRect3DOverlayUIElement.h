#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "game/screens/floating/Rect3DOverlayUI.h"

namespace zv::keys {

/// The look of one place for a key: empty, or with its key in.
class KeySlot : public Component {
 public:
  explicit KeySlot(GameObject& activeKey) : _activeKey(activeKey) {}

  void ActivateKey() const { _activeKey.SetActive(true); }
  void DeActivateKey() const { _activeKey.SetActive(false); }

 private:
  GameObject& _activeKey;
};

/// One place of the row of keys, where a flying key lands.
class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
 public:
  static constexpr float kFlightTime = 0.5f;

  /// Ends any key that is still on its way here first, as if it had arrived.
  void PlaceKey(GameObject& keyObject, const std::function<void()>& onComplete);
  void ActivateKey();
  void DeActivateKey();
  /// The key on its way lands in a tenth of a second.
  void SpeedUpForForceClose() const;
  /// The key on its way lands now.
  void Land() const { _moveTween.Cancel(true); }

 private:
  KeySlot& Slot();

  Ref<KeySlot> _keySlot;
  Tween _moveTween;
};

}  // namespace zv::keys
