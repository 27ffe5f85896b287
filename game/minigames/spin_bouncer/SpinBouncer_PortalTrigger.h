#pragma once

#include "game/kit/PortalTrigger.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"

namespace zv::spin_bouncer {

/// The in-play help: a portal under the ring that catches one miss and sends the ball back to the start.
class SpinBouncer_PortalTrigger final : public kit::PortalTrigger {
 public:
  SpinBouncer_PortalTrigger(SpinBouncer_Character& characterScript, Animator& animator, Collider& trigger)
      : PortalTrigger(characterScript.Object(), animator, trigger), _characterScript(characterScript) {}

 private:
  void Catch() override { _characterScript.JokerAnim(); }

  SpinBouncer_Character& _characterScript;
};

}  // namespace zv::spin_bouncer
