/*
 * Catches the character once, hands it to JokerAnim for the trip back up, then shrinks away and
 * destroys its own object.
 */
#include "game/minigames/aim_jump/AimJump_Portal.h"

#include "engine/animation/Tween.h"

namespace zv::aim_jump {

AimJump_Portal::AimJump_Portal(GameObject& character, AimJump_Character& characterScript, Animator& animator,
                               Collider& trigger)
    : _character(character), _characterScript(characterScript), _animator(animator), _portal(Object()) {
  trigger.TriggerEntered.Add(this, &AimJump_Portal::OnTriggerEnter);
}

void AimJump_Portal::OnTriggerEnter(Collider& other) {
  // Other objects pass without using the portal up, and the flag keeps a second contact from
  // starting the trip again.
  if (_isUsed || &other.Object() != &_character) return;
  _isUsed = true;
  _characterScript.JokerAnim(*this);
  _animator.SetTrigger(kTrigger);
  Tween::DelayedCall(_portal, kStayTime, [this] {
    Tween::Scale(_portal, 0, kCloseTime).SetEase(Ease::InBack).OnComplete([this] { _portal.Destroy(); });
  });
}

}  // namespace zv::aim_jump
