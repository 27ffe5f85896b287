/*
 * Links the balloon to whoever listens to the overlay: a pop of the balloon comes in through
 * Popped and goes out as BubblePopped, with the same onFinished. The balloon is looked up on
 * opening, so PopIfNotPopped and SpeedUpForForceClose need the overlay to have been opened first.
 */
#include "game/microgames/keys/Floating3DRewardedKeyBubbleOverlayUI.h"

namespace zv::keys {

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeOpen(const ScreenParameters& parameters) {
  Floating3DItemOverlayUI::OnBeforeOpen(parameters);
  _keyBubble = Object().GetInChildren<Floating3DRewardedKeyBubbleUIElement>();
  _keyBubble->Popped.Add(this, &Floating3DRewardedKeyBubbleOverlayUI::OnPopped);
}

// Undoes the subscription of OnBeforeOpen, so that a later opening does not hear one pop twice.
void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeClose() {
  if (_keyBubble) _keyBubble->Popped.Remove(this, &Floating3DRewardedKeyBubbleOverlayUI::OnPopped);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnPopped(Floating3DRewardedKeyBubbleUIElement& balloon,
                                                    const Action& onFinished) {
  // The key slots fly a key object of their own from this one's position, so the hanging key has
  // to vanish or two would be seen.
  balloon.KeyObject().SetActive(false);
  BubblePopped.Raise(balloon, onFinished);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped(const Action& onFinished) {
  if (_keyBubble->IsPopped()) {
    if (onFinished) onFinished();
    return false;
  }
  _keyBubble->Pop(false, onFinished);
  return true;
}

void Floating3DRewardedKeyBubbleOverlayUI::SpeedUpForForceClose() { _keyBubble->SpeedUpForForceClose(); }

}  // namespace zv::keys
