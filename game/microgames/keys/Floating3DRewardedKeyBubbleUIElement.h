#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/screens/floating/Floating3DItemOverlayUIElement.h"

namespace zv {
class Animator;
}

namespace zv::keys {

/// A balloon with a key on its string that drifts over play. A tap pops it, once, and so does the end of a level that
/// no key was won in; the key then flies to its slot.
class Floating3DRewardedKeyBubbleUIElement : public Floating3DItemOverlayUIElement {
 public:
  using Action = std::function<void()>;

  /// With itself, and what to run once its key has reached its slot.
  Event<Floating3DRewardedKeyBubbleUIElement&, const Action&> Popped;

  /// `animator` has the triggers "Reset", "Open", "Pop" and "Hit".
  Floating3DRewardedKeyBubbleUIElement(FloatingSettings floating, GameObject& keyObject, Animator& animator);

  void Initialize() override { ResetBubble(); }
  void ResetBubble();
  void Pop(bool isInGamePop, const Action& onFinished);
  /// Lets the pop play out faster, when the closing cannot wait.
  void SpeedUpForForceClose();

  bool IsPopped() const { return _blocked; }
  GameObject& KeyObject() const { return _keyObject; }

 private:
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;
  void SetCollidersEnabled(bool isEnabled) const;

  GameObject& _keyObject;
  Animator& _animator;
  bool _blocked = false;
};

}  // namespace zv::keys
