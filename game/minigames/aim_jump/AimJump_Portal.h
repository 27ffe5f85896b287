#pragma once

#include "game/kit/PortalTrigger.h"
#include "game/minigames/aim_jump/AimJump_Character.h"

namespace zv::aim_jump {

/// The in-play help: a portal under the view that catches one fall and sends the character back up.
class AimJump_Portal final : public kit::PortalTrigger {
 public:
  AimJump_Portal(GameObject& character, AimJump_Character& characterScript, Animator& animator, Collider& trigger)
      : PortalTrigger(character, animator, trigger), _characterScript(characterScript) {}

 private:
  void Catch() override { _characterScript.JokerAnim(*this); }

  AimJump_Character& _characterScript;
};

/// The way out of the portal. The portal's clip calls Anim to open it where the character comes back.
class AimJump_PortalAnim : public Component {
 public:
  explicit AimJump_PortalAnim(const AimJump_Character& character) : _character(character) {}

  void Anim() { Object().SetPosition(_character.GetLastPos()); }

 private:
  const AimJump_Character& _character;
};

}  // namespace zv::aim_jump
