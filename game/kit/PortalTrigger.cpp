#include "game/kit/PortalTrigger.h"

#include "engine/animation/Tween.h"

namespace zv::kit {

PortalTrigger::PortalTrigger(GameObject& character, Animator& animator, Collider& trigger)
    : _character(character), _animator(animator), _portal(Object()) {
  trigger.TriggerEntered.Add(this, &PortalTrigger::OnTriggerEnter);
}

void PortalTrigger::OnTriggerEnter(Collider& other) {
  if (_isUsed || &other.Object() != &_character) return;
  _isUsed = true;
  Catch();
  _animator.SetTrigger(kTrigger);
  Tween::DelayedCall(_portal, kStayTime, [this] {
    Tween::Scale(_portal, 0, kCloseTime).SetEase(Ease::InBack).OnComplete([this] { _portal.Destroy(); });
  });
}

}  // namespace zv::kit
