#pragma once

#include "game/microgames/keys/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/screens/floating/Floating3DItemOverlayUI.h"

namespace zv::keys {

/// The overlay in which the key balloon drifts while a level may still award its key.
class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
 public:
  using Action = Floating3DRewardedKeyBubbleUIElement::Action;

  /// The balloon has popped, and its key is to fly; `onFinished` waits for the key's arrival.
  Event<Floating3DRewardedKeyBubbleUIElement&, const Action&> BubblePopped;

  Floating3DRewardedKeyBubbleOverlayUI() : Floating3DItemOverlayUI(OverlayTypes::ChestKeySystemOverlayUI) {}

  /// Pops the balloon, unless a tap has: then `onFinished` runs at once. Whether it popped now.
  bool PopIfNotPopped(const Action& onFinished);
  void SpeedUpForForceClose();

 protected:
  void OnBeforeOpen(const ScreenParameters& parameters) override;
  void OnBeforeClose() override;

 private:
  void OnPopped(Floating3DRewardedKeyBubbleUIElement& balloon, const Action& onFinished);

  Ref<Floating3DRewardedKeyBubbleUIElement> _keyBubble;
};

}  // namespace zv::keys
