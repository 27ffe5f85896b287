/*
 * Runs the balloon's life from ResetBubble to Pop, with _blocked as the mark that it has been
 * popped. A tap and the overlay's PopIfNotPopped both end in Pop, which stops the drift, plays the
 * animation and raises Popped for the key's flight.
 */
#include "game/microgames/keys/Floating3DRewardedKeyBubbleUIElement.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv::keys {
namespace {

constexpr float kForcedSpeed = 3;

}  // namespace

Floating3DRewardedKeyBubbleUIElement::Floating3DRewardedKeyBubbleUIElement(FloatingSettings floating,
                                                                           GameObject& keyObject, Animator& animator)
    : Floating3DItemOverlayUIElement(std::move(floating)), _keyObject(keyObject), _animator(animator) {
  // Searches the children, so the object with the collider must exist before this component is
  // added.
  SetCollider(Object().GetInChildren<Collider>());
}

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
  StartFloating();
  _keyObject.SetActive(true);
  _blocked = false;
  if (_animator.Object().IsActiveInScene()) _animator.SetTrigger("Reset");
  _animator.SetTrigger("Open");
  SetCollidersEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
  // Setting the flag while reading it makes a second tap return here, before it could award
  // another key.
  if (std::exchange(_blocked, true)) return;
  Pop(true, {});
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() { _animator.SetTrigger("Hit"); }

// Does not check _blocked itself, so callers must: a second call would raise Popped again.
void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop, const Action& onFinished) {
  _blocked = true;
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_KeyBalloon_Pop", {{"DuringLevel", isInGamePop ? 1 : 0}});
  // The balloon stands still before Popped is raised, since the listener takes the key's position
  // as the start of its flight.
  StopFloating();
  SetCollidersEnabled(false);
  _animator.SetTrigger("Pop");
  Popped.Raise(*this, onFinished);
}

void Floating3DRewardedKeyBubbleUIElement::SpeedUpForForceClose() { _animator.SetSpeed(kForcedSpeed); }

void Floating3DRewardedKeyBubbleUIElement::SetCollidersEnabled(bool isEnabled) const {
  for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(isEnabled);
}

}  // namespace zv::keys
